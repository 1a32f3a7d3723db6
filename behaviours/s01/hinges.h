#pragma once

// The four hinges of the almirah count themselves off in the flag behind "HingesRemoved".

#include "behaviours/common/common.h"

namespace qv::s01 {

inline bool AreAllHingesOff(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "HingesRemoved") == 4; }

}  // namespace qv::s01
