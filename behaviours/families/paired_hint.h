#pragma once

// A hint that makes sense only after two events, which can come in either order. Each side calls this at its own event,
// and whichever is second adds the hint. The flag behind "HintAdded", which both name, keeps it from coming twice.

#include "behaviours/common/common.h"

namespace qv::paired_hint {

inline void AddIf(bool pOtherSideDone, const LevelObject& pObj, const Hint& pHint, const Key& pGuard = "HintAdded") {
  if (!pOtherSideDone || cm::GetGlobalBoolIndirect(pObj, pGuard)) return;
  pObj.Hints().Add(pHint);
  cm::SetGlobalValIndirect(pObj, pGuard, true);
}

}  // namespace qv::paired_hint
