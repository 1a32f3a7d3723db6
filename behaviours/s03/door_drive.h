#pragma once

// The library's big door and the gear beside it. The guard room's lever leaves two tokens in the flag behind
// "LibraryUnlocked"; at the next entry each of the two takes one and starts to move.

#include <optional>

#include "behaviours/common/common.h"

namespace qv::s03::door_drive {

enum State { kAtRest, kStepping, kPausing, kArrived };

inline bool TakeToken(LevelObject& pObj) {
  if (cm::GetGlobalIntIndirect(pObj, "LibraryUnlocked") <= 0) return false;
  cm::AddGlobalIntIndirect(pObj, "LibraryUnlocked", -1);
  pObj.state = kStepping;
  return true;
}

// The motion is jerky: one step when a cross-fade ends, and one more "FrameRate" ticks after that. True on the tick of
// arrival.
inline bool Move(LevelObject& pObj, std::optional<double> pStepTicks) {
  if (pObj.state == kStepping && !IsFading(pObj)) {
    pObj.state = kPausing;
    pObj.tickCounter = 0;
  } else if (pObj.state == kPausing && pObj.tickCounter > pObj.data.Int("FrameRate")) {
    pObj.state = kStepping;
  } else {
    return false;
  }
  if (!cm::EndCellMulti(pObj, pStepTicks)) return false;
  pObj.state = kArrived;
  return true;
}

}  // namespace qv::s03::door_drive
