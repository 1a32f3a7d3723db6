#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/event.h"
#include "host/stage_data.h"

namespace qv::host {

// What the engine shows of an object: its images and its cell. It reports each change, and finds the faults: an image
// that the stage lacks, a cell beyond its image's cells. A cell cycle is reported as it starts and as it ends, and its
// cells only as a whole.
class LooksWatch {
 public:
  // Compares the object with how it was last seen, and returns the faults of what has changed. The first time it only
  // checks.
  std::vector<std::string> See(const LevelObjectFields& pObj, const StageData& pStage, EventSink& pEvents);

 private:
  struct Looks {
    int cell = 0;  // the last one told: a run of a cell cycle leaves it as it was before
    int image = kSmallImage;
    std::string smallImage;
    std::string bigImage;
    std::string closeButtonImage;
    bool cycling = false;
    unsigned cycleWrites = 0;

    std::string_view ShownImage() const { return image == kCloseUpImage ? bigImage : smallImage; }
  };

  std::optional<Looks> seen_;
};

}  // namespace qv::host
