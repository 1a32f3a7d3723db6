#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/event.h"
#include "host/stage_data.h"

namespace qv::host {

// What the engine shows of an object: its images, its cell and its fades. It reports each change, and finds the
// faults: an image that the stage lacks, a cell beyond its image's cells. A cell cycle is reported as it starts and as
// it ends, and its cells only as a whole; a fade as it starts, and a pulse by its first two halves.
class LooksWatch {
 public:
  // Compares the object with how it was last seen, and returns the faults of what has changed. The first time it only
  // checks, and tells no more than a fade that sets out.
  std::vector<std::string> See(const LevelObjectFields& pObj, const StageData& pStage, EventSink& pEvents);
  // Takes the object as a save holds it for how it was last seen, so that the first look after a load tells what the
  // load has changed of it, and checks all of it.
  void Recall(const LevelObjectFields& pObj);
  // Follows the engine's tick of the object, so that a fade started afresh is told also when it has the bounds of the
  // one under way and sets out in the tick after it.
  void Advance();

 private:
  struct Fade {
    double from = 0;
    double to = 0;
    double ticks = 0;

    bool operator==(const Fade&) const = default;
  };

  struct Looks {
    int cell = 0;  // the last one told: a run of a cell cycle leaves it as it was before
    int image = kSmallImage;
    std::string smallImage;
    std::string bigImage;
    std::string closeButtonImage;
    bool cycling = false;
    unsigned cycleWrites = 0;
    ValueRamp opacity;    // as it stands now, if nothing has started it afresh since the last look
    bool ranOut = false;  // since the last look
    Fade lastFade;        // the last two that set out, so that a pulse is told by its first two halves
    Fade fadeBefore;

    std::string_view ShownImage() const { return image == kCloseUpImage ? bigImage : smallImage; }
  };

  // Whether the fade that sets out in the tick is told: a pulse goes on untold.
  static bool IsNews(Looks& pSeen, const ValueRamp& pNow);

  std::optional<Looks> seen_;
  bool checked_ = false;  // all that is seen, since it was last recalled
};

}  // namespace qv::host
