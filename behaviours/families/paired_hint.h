#pragma once

// A hint that makes sense only after two events, which can come in either order. Each side calls this at its own event,
// and whichever is second adds the hint. The flag behind "HintAdded", which both name, keeps it from coming twice.

#include "behaviours/common/common.h"

namespace qv::paired_hint {

// The guard alone, for a hint that waits for no other side.
inline void AddOnce(const LevelObject& pObj, const Hint& pHint, const Key& pGuard = "HintAdded") {
  if (cm::GetGlobalBoolIndirect(pObj, pGuard)) return;
  pObj.Hints().Add(pHint);
  cm::SetGlobalValIndirect(pObj, pGuard, true);
}

inline void AddIf(bool pOtherSideDone, const LevelObject& pObj, const Hint& pHint, const Key& pGuard = "HintAdded") {
  if (pOtherSideDone) AddOnce(pObj, pHint, pGuard);
}

}  // namespace qv::paired_hint
