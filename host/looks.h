#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/cell_cycle.h"
#include "host/event.h"
#include "host/stage_data.h"

namespace qv::host {

// What the engine shows of an object: its images, its cell and its fades. It reports each change, and finds the
// faults: an image that the stage lacks, a cell beyond its image's cells. A cell cycle is reported as it starts and as
// it ends, and its cells only as a whole; a fade as it starts, and a pulse by its first two halves.
class LooksWatch {
 public:
  // Whether the object looks as it did at the last look, which this then stands for: cheap enough to ask of every
  // object after every round of calls. Only numbers are compared: the names and the fade are looked at only once they
  // are written.
  bool Glance(const LevelObjectFields& pObj) {
    if (glimpse_.known != Knowledge::kChecked || !IsAsSeen(pObj)) return false;
    glimpse_.ranOut = false;
    return true;
  }
  // Compares all that can be seen of the object with how it was last seen, reports what has changed, and returns the
  // faults of it. The first time it only checks, and tells no more than a fade that sets out.
  std::vector<std::string> Look(const LevelObjectFields& pObj, const StageData& pStage, EventSink& pEvents);
  // Either of the two: a full look only when the glance finds a change.
  std::vector<std::string> See(const LevelObjectFields& pObj, const StageData& pStage, EventSink& pEvents) {
    if (Glance(pObj)) return {};
    return Look(pObj, pStage, pEvents);
  }
  // Takes the object as a save holds it for how it was last seen, so that the first look after a load tells what the
  // load has changed of it, and checks all of it.
  void Recall(const LevelObjectFields& pObj);
  // Follows the engine's tick of the object, so that a fade started afresh is told also when it has the bounds of the
  // one under way and sets out in the tick after it.
  void Advance() {
    if (!glimpse_.fading) return;
    seen_->opacity.Advance();
    glimpse_.fading = seen_->opacity.IsRunning();
    glimpse_.ranOut = !glimpse_.fading;
  }

 private:
  struct Fade {
    double from = 0;
    double to = 0;
    double ticks = 0;

    bool operator==(const Fade&) const = default;
  };

  // The writes of the three image names and the starts of the fade, counted together: any of them raises the sum.
  static unsigned WritesOf(const LevelObjectFields& pObj) {
    return pObj.opacity.Starts() + pObj.smallImage.Writes() + pObj.bigImage.Writes() + pObj.closeButton.image.Writes();
  }

  enum class Knowledge : std::uint8_t {
    kNothing,   // the object has never been seen
    kRecalled,  // from a save: what the load changed is yet to be told, and all of it to be checked
    kChecked,
  };

  // How the object was last seen, in two parts. What is asked of it after every round of calls and on every tick is
  // small enough to share a line of the cache with what the engine reads first of an object; the rest lies apart.
  struct Glimpse {
    Knowledge known = Knowledge::kNothing;
    bool cycling = false;
    bool ranOut = false;  // since the last look
    bool fading = false;  // whether the fade seen runs
    int cell = 0;         // the last one told: a run of a cell cycle leaves it as it was before
    int image = kSmallImage;
    unsigned writes = 0;  // as the names and the fade were last looked at
    unsigned cycleWrites = 0;
  };
  struct Looks {
    ValueRamp opacity;  // as it stands now, if nothing has started it afresh since the last look: the watch advances
                        // it alongside
    std::string smallImage;
    std::string bigImage;
    std::string closeButtonImage;
    Fade lastFade;  // the last two that set out, so that a pulse is told by its first two halves
    Fade fadeBefore;
  };

  // Whether nothing can have changed since the last look. The numbers first: the sum of the writes, then the draw mode;
  // the custom data only where a cell cycle can apply. Where none can, which is the rule, the cell and the image, which
  // lie side by side, are compared together.
  bool IsAsSeen(const LevelObjectFields& pObj) const {
    if (WritesOf(pObj) != glimpse_.writes) return false;
    if (!CellCycle::AppliesTo(pObj)) {
      return !glimpse_.cycling && pObj.cell == glimpse_.cell && pObj.image == glimpse_.image;
    }
    if (pObj.image != glimpse_.image) return false;
    const bool cycling = pObj.data.Bool("CycleImages");
    if (cycling != glimpse_.cycling) return false;
    // A run's cells are told as a whole.
    return cycling ? pObj.data.BoolWrites("CycleImages") == glimpse_.cycleWrites : pObj.cell == glimpse_.cell;
  }
  // Whether the fade that sets out in the tick is told: a pulse goes on untold.
  bool IsNews(const ValueRamp& pNow);
  void SeeFade(const ValueRamp& pOpacity) {
    seen_->opacity = pOpacity;
    glimpse_.fading = pOpacity.IsRunning();
  }
  std::string_view ShownImage() const { return glimpse_.image == kCloseUpImage ? seen_->bigImage : seen_->smallImage; }

  Glimpse glimpse_;
  std::unique_ptr<Looks> seen_ = std::make_unique<Looks>();
};

}  // namespace qv::host
