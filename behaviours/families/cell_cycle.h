#pragma once

// Animations that the engine times, in the draw modes "DrawCyclingCells" and "DrawSeparateImages". "NumCyclingCells"
// and "FrameDelay" shape them. At the end of a single pass the engine clears "CycleImages" and sets "CycleFlag".

#include <algorithm>
#include <cstdint>
#include <limits>

#include "behaviours/common/common.h"

namespace qv::cell_cycle {

// From the beginning, in the way that the object's other keys ask for.
inline void Start(LevelObject& pObj) {
  pObj.tickCounter = 0;
  pObj.data.Set("CycleImages", true);
}

// The same, from the current cell.
inline void Resume(LevelObject& pObj) {
  const std::int64_t headStart = std::int64_t{pObj.cell} * pObj.data.Int("FrameDelay");
  pObj.tickCounter = static_cast<int>(std::clamp<std::int64_t>(headStart, 0, std::numeric_limits<int>::max()));
  pObj.data.Set("CycleImages", true);
}

inline void StartForwardPass(LevelObject& pObj) {
  pObj.data.Set("OneCycle", true);
  pObj.data.Set("ReverseCycle", false);
  Start(pObj);
}

inline void StartReversePass(LevelObject& pObj) {
  pObj.data.Set("OneCycle", true);
  pObj.data.Set("ReverseCycle", true);
  Start(pObj);
}

// Stops a pass where it is, and forgets one that has ended.
inline void Cancel(LevelObject& pObj) {
  pObj.data.Set("CycleImages", false);
  pObj.data.Set("CycleFlag", false);
}

inline bool IsRunning(const LevelObject& pObj) { return pObj.data.Bool("CycleImages"); }
inline bool HasEnded(const LevelObject& pObj) { return pObj.data.Bool("CycleFlag"); }

// True once for each pass that has ended.
inline bool TakeEnd(LevelObject& pObj) {
  if (!HasEnded(pObj)) return false;
  pObj.data.Set("CycleFlag", false);
  return true;
}

// For an object that can start a pass before it has taken the end of the last, whose "CycleFlag" is then still set.
inline bool IsPassOver(const LevelObject& pObj) { return HasEnded(pObj) && !IsRunning(pObj); }
inline bool TakePassEnd(LevelObject& pObj) { return IsPassOver(pObj) && TakeEnd(pObj); }

}  // namespace qv::cell_cycle
