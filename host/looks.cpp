#include "host/looks.h"

#include <algorithm>

#include "host/cell_cycle.h"

namespace qv::host {
namespace {

// Copies the value when it has changed, and tells whether it has.
template <class Value>
bool Update(Value& pSeen, const Value& pNow) {
  if (pSeen == pNow) return false;
  pSeen = pNow;
  return true;
}

}  // namespace

std::vector<std::string> LooksWatch::See(const LevelObjectFields& pObj, const StageData& pStage, EventSink& pEvents) {
  const CustomData& data = pObj.data;
  const bool first = !seen_;
  // Nothing that an object can show, so that everything counts as changed the first time.
  Looks& seen = first ? seen_.emplace(Looks{-1, -1, "\n", "\n", "\n", false, 0}) : *seen_;

  std::vector<std::string> faults;
  const auto report = [&](EventKind pKind, std::string_view pWhat) {
    if (!first) pEvents.Report(pKind, fmt::format("{}{}", pObj.name, pWhat));
  };
  const auto check = [&](std::string_view pWhose, const std::string& pImage) {
    if (pStage.isWhole && !pImage.empty() && pStage.FindImage(pImage) == nullptr) {
      faults.push_back(fmt::format("{} {:?} is not one of the stage's", pWhose, pImage));
    }
  };

  const bool otherImage = seen.ShownImage() != (pObj.image == kCloseUpImage ? pObj.bigImage : pObj.smallImage);
  if (Update(seen.smallImage, pObj.smallImage)) {
    report(EventKind::kImage, " small " + seen.smallImage);
    check("its image", seen.smallImage);
  }
  if (Update(seen.bigImage, pObj.bigImage)) {
    report(EventKind::kImage, " big " + seen.bigImage);
    check("its close-up image", seen.bigImage);
  }
  if (Update(seen.closeButtonImage, pObj.closeButton.image)) check("its close button's image", seen.closeButtonImage);
  if (Update(seen.image, pObj.image)) report(EventKind::kImage, seen.image == kCloseUpImage ? " close-up" : " normal");

  // A stage that is not whole is taken on trust.
  const ImageData* image = pStage.isWhole ? pStage.FindImage(seen.ShownImage()) : nullptr;
  const bool wasCycling = seen.cycling;
  const bool cycling = CellCycle::AppliesTo(pObj) && data.Bool("CycleImages");
  const bool rewritten = Update(seen.cycleWrites, data.BoolWrites("CycleImages"));
  const bool newRun = cycling && (rewritten || !wasCycling);
  seen.cycling = cycling;
  if (wasCycling && (!cycling || newRun)) report(EventKind::kCycleEnd, "");

  if (cycling) {
    const int cells = std::max(1, data.Int("NumCyclingCells"));
    if (newRun && !first) {
      pEvents.Report(EventKind::kCycle, pObj.name, "{} cells, {} ticks each{}{}{}", cells,
                     std::max(1, data.Int("FrameDelay")), data.Bool("OneCycle") ? ", once" : "",
                     data.Bool("ReverseCycle") ? ", backwards" : "", data.Bool("AutoReverse") ? ", to and fro" : "");
    }
    if (image != nullptr && (newRun || otherImage) && cells > image->cellCount) {
      faults.push_back(
          fmt::format("it cycles through {} cells of {}, which has {}", cells, seen.ShownImage(), image->cellCount));
    }
    // Its cells are told as a whole: the one before the run stays the one last told.
    if (first) seen.cell = pObj.cell;
    return faults;
  }

  const bool otherCell = Update(seen.cell, pObj.cell);
  if (otherCell) report(EventKind::kCell, fmt::format(" {}", seen.cell));
  if (image != nullptr && (otherCell || otherImage) && (seen.cell < 0 || seen.cell >= image->cellCount)) {
    faults.push_back(
        fmt::format("it shows cell {} of {}, which has {}", seen.cell, seen.ShownImage(), image->cellCount));
  }
  return faults;
}

}  // namespace qv::host
