#pragma once

#include "behaviours/common/common.h"

namespace qv::door {

// Leaves the level by the keys of index 1 and stops the door's particle effect. The caller then plays its sample.
inline void WalkThrough(LevelObject& pObj) {
  cm::LoadNextLevel(pObj, 1);
  pObj.Effect().Stop();
}

// The same, to the door's "MovementSound" or else to the usual sample, if there is one.
inline void GoThrough(LevelObject& pObj, std::string_view pUsualSample = {}) {
  WalkThrough(pObj);
  PlayOwnSample(pObj, "MovementSound", pUsualSample);
}

// While the condition holds, the cursor that the level data gives the way under "CursorId", if it gives one.
inline CursorInfo OwnCursorIf(const LevelObject& pObj, bool pCondition) {
  return CursorIf(pCondition, pObj.data.StringOr("CursorId", "CURSOR_POINTER"));
}

}  // namespace qv::door
