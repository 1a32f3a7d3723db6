#pragma once

// The objects of a lathe meet only in the integer flag behind "ActivateLatheStart", which tells how far a cut has come.

#include "behaviours/common/common.h"

namespace qv::s04::lathe {

enum Progress { kNoRod, kRodIn, kStarted, kCutting, kRodCut };

inline int Run(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "ActivateLatheStart"); }
inline void SetRun(const LevelObject& pObj, Progress pProgress) {
  cm::SetGlobalValIndirect(pObj, "ActivateLatheStart", int{pProgress});
}
inline void Advance(const LevelObject& pObj) { cm::AddGlobalIntIndirect(pObj, "ActivateLatheStart", 1); }

// A start button waits for the end of this rather than for kRodCut, which it misses if the rod is taken out at once.
inline bool IsWorking(const LevelObject& pObj) { return Run(pObj) == kStarted || Run(pObj) == kCutting; }

inline bool CanHandOut(const LevelObject& pObj) { return Run(pObj) == kRodIn || Run(pObj) == kRodCut; }

}  // namespace qv::s04::lathe
