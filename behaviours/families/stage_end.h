#pragma once

// The steps with which a stage ends, beside its level switch and its achievement checks. Every stage takes them in an
// order of its own.

#include "behaviours/common/common.h"
#include "behaviours/families/stage_counter.h"

namespace qv::stage_end {

// The engine plays this cut scene between the stages.
inline void StoreCutScene(const LevelObject& pObj) {
  pObj.Game().Profile().Set("CurrentCutSceneId", pObj.data.String("NextMovie"));
}

inline void PlayFanfare(const LevelObject& pObj) { PlaySample(pObj, "QvSFX_gen_GoodJobLevelEnd"); }

inline void AwardIfInTime(const LevelObject& pObj) {
  if (stage_counter::HasTimeLeft(pObj)) pObj.Achievements().Award("QV_ACHIEVEMENT_00", 100);
}

}  // namespace qv::stage_end
