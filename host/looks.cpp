#include "host/looks.h"

#include <algorithm>
#include <utility>

namespace qv::host {
namespace {

// Copies the value when it has changed, and tells whether it has.
template <class Value>
bool Update(Value& pSeen, const Value& pNow) {
  if (pSeen == pNow) return false;
  pSeen = pNow;
  return true;
}

bool HasOtherBounds(const ValueRamp& pSeen, const ValueRamp& pNow) {
  return pSeen.from != pNow.from || pSeen.to != pNow.to || pSeen.duration != pNow.duration;
}

}  // namespace

void LooksWatch::Recall(const LevelObjectFields& pObj) {
  const ValueRamp& opacity = pObj.opacity;
  glimpse_ = Glimpse{.known = Knowledge::kRecalled,
                     .cycling = CellCycle::AppliesTo(pObj) && pObj.data.Bool("CycleImages"),
                     .cell = pObj.cell,
                     .image = pObj.image,
                     .writes = WritesOf(pObj),
                     .cycleWrites = pObj.data.BoolWrites("CycleImages")};
  *seen_ = Looks{.smallImage = pObj.smallImage,
                 .bigImage = pObj.bigImage,
                 .closeButtonImage = pObj.closeButton.image,
                 .lastFade = {opacity.from, opacity.to, opacity.duration}};
  SeeFade(opacity);
}

bool LooksWatch::IsNews(const ValueRamp& pNow) {
  Looks& seen = *seen_;
  const Fade fade{pNow.from, pNow.to, pNow.duration};
  const Fade& last = seen.lastFade;
  // The last one ran out in this very round, so that this one sets out where it ended.
  const bool goesOn = glimpse_.ranOut && fade.from == last.to && fade.to == last.from && fade == seen.fadeBefore;
  seen.fadeBefore = std::exchange(seen.lastFade, fade);
  return !goesOn;
}

std::vector<std::string> LooksWatch::Look(const LevelObjectFields& pObj, const StageData& pStage, EventSink& pEvents) {
  const CustomData& data = pObj.data;
  const bool first = glimpse_.known == Knowledge::kNothing;
  const bool recheck = glimpse_.known != Knowledge::kChecked;
  // Nothing that an object can show, so that everything counts as changed the first time.
  if (first) {
    glimpse_ = Glimpse{.cell = -1, .image = -1};
    *seen_ = Looks{.smallImage = "\n", .bigImage = "\n", .closeButtonImage = "\n"};
  }
  glimpse_.known = Knowledge::kChecked;
  Glimpse& glimpse = glimpse_;
  Looks& seen = *seen_;

  std::vector<std::string> faults;
  const auto report = [&](EventKind pKind, std::string_view pWhat) {
    if (!first) pEvents.Report(pKind, fmt::format("{}{}", pObj.name, pWhat));
  };
  const auto check = [&](bool pChanged, std::string_view pWhose, const std::string& pImage) {
    if ((pChanged || recheck) && pStage.isWhole && !pImage.empty() && pStage.FindImage(pImage) == nullptr) {
      faults.push_back(fmt::format("{} {:?} is not one of the stage's", pWhose, pImage));
    }
  };

  // A fade is told as it sets out, also the first time, and a change of opacity at once as it comes. One that holds
  // the opacity shown changes nothing to be seen, whatever it times.
  const ValueRamp& opacity = pObj.opacity;
  if (opacity.elapsed < seen.opacity.elapsed || HasOtherBounds(seen.opacity, opacity)) {
    const ValueRamp& was = seen.opacity;
    const bool holds = opacity.from == opacity.to && (was.from == was.to || !was.IsRunning()) && opacity.to == was.to;
    if (opacity.IsRunning()) {
      if (!holds && IsNews(opacity)) {
        // The engine draws a cross-fade from the old cell only in the one draw mode that reads it.
        const bool crossFade = pObj.drawMode == DrawMode::kFrontFadeMulti && data.Bool("FadingToNext");
        pEvents.Report(EventKind::kFade, pObj.name, "{} to {}, {} ticks{}", opacity.from, opacity.to, opacity.duration,
                       crossFade ? fmt::format(", from cell {}", data.Int("OldCell")) : "");
      }
    } else {
      seen.lastFade = seen.fadeBefore = {};
      if (!first && !holds) {
        pEvents.Report(EventKind::kFade, pObj.name, "to {} at once", opacity.to);
      }
    }
  }
  SeeFade(opacity);
  glimpse.ranOut = false;

  const bool otherImage = recheck || ShownImage() != (pObj.image == kCloseUpImage ? pObj.bigImage : pObj.smallImage);
  const bool otherSmall = Update(seen.smallImage, pObj.smallImage.Text());
  if (otherSmall) report(EventKind::kImage, " small " + seen.smallImage);
  check(otherSmall, "its image", seen.smallImage);
  const bool otherBig = Update(seen.bigImage, pObj.bigImage.Text());
  if (otherBig) report(EventKind::kImage, " big " + seen.bigImage);
  check(otherBig, "its close-up image", seen.bigImage);
  check(Update(seen.closeButtonImage, pObj.closeButton.image.Text()), "its close button's image",
        seen.closeButtonImage);
  if (Update(glimpse.image, pObj.image)) {
    report(EventKind::kImage, glimpse.image == kCloseUpImage ? " close-up" : " normal");
  }
  glimpse.writes = WritesOf(pObj);

  // A stage that is not whole is taken on trust. Looked up only when something has changed, since this runs for every
  // object after every round of calls.
  const auto image = [&]() -> const ImageData* { return pStage.isWhole ? pStage.FindImage(ShownImage()) : nullptr; };
  const bool wasCycling = glimpse.cycling;
  const bool cycling = CellCycle::AppliesTo(pObj) && data.Bool("CycleImages");
  // A run that starts anew after none counts as new whatever its writes, so they are followed only while it runs.
  const bool rewritten = cycling && Update(glimpse.cycleWrites, data.BoolWrites("CycleImages"));
  const bool newRun = cycling && (rewritten || !wasCycling);
  glimpse.cycling = cycling;
  if (wasCycling && (!cycling || newRun)) report(EventKind::kCycleEnd, "");

  if (cycling) {
    const int cells = std::max(1, data.Int("NumCyclingCells"));
    if (newRun && !first) {
      pEvents.Report(EventKind::kCycle, pObj.name, "{} cells, {} ticks each{}{}{}", cells,
                     std::max(1, data.Int("FrameDelay")), data.Bool("OneCycle") ? ", once" : "",
                     data.Bool("ReverseCycle") ? ", backwards" : "", data.Bool("AutoReverse") ? ", to and fro" : "");
    }
    if (const ImageData* shown = newRun || otherImage ? image() : nullptr;
        shown != nullptr && cells > shown->cellCount) {
      faults.push_back(
          fmt::format("it cycles through {} cells of {}, which has {}", cells, ShownImage(), shown->cellCount));
    }
    // Its cells are told as a whole: the one before the run stays the one last told.
    if (first) glimpse.cell = pObj.cell;
    return faults;
  }

  const bool otherCell = Update(glimpse.cell, pObj.cell);
  if (otherCell) report(EventKind::kCell, fmt::format(" {}", glimpse.cell));
  if (const ImageData* shown = otherCell || otherImage ? image() : nullptr;
      shown != nullptr && (glimpse.cell < 0 || glimpse.cell >= shown->cellCount)) {
    faults.push_back(fmt::format("it shows cell {} of {}, which has {}", glimpse.cell, ShownImage(), shown->cellCount));
  }
  return faults;
}

}  // namespace qv::host
