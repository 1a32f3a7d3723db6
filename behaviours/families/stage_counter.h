#pragma once

// The five minutes within which a stage must be ended for an achievement. The count lives in the flag behind
// "StageCounter", and rests at -1 once the time is up.

#include "behaviours/common/common.h"

namespace qv::stage_counter {

inline void Start(const LevelObject& pObj) { cm::SetGlobalValIndirect(pObj, "StageCounter", 5 * kTicksPerMinute); }

inline bool HasTimeLeft(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "StageCounter") >= 0; }

inline void CountDown(const LevelObject& pObj) {
  if (HasTimeLeft(pObj)) cm::AddGlobalIntIndirect(pObj, "StageCounter", -1);
}

}  // namespace qv::stage_counter
