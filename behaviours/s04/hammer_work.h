#pragma once

#include "behaviours/common/common.h"

namespace qv::s04 {

// The last blow on the kitchen's cupboard or on its roof cover. In casual mode whichever comes second uses the hammer
// up.
inline void FinishHammerWork(LevelObject& pObj, LevelObject& pHammer) {
  if (cm::GetGlobalBoolIndirect(pObj, "HammerUsed") && IsCasualMode(pObj)) return UseOn(pHammer, pObj);
  cm::SetGlobalValIndirect(pObj, "HammerUsed", true);
  ReleaseHeld(pObj);
}

}  // namespace qv::s04
