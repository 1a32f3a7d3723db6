#pragma once

#include "behaviours/common/common.h"

namespace qv::door {

// Leaves the level by the keys of index 1 and stops the door's particle effect. The caller then plays its sample.
inline void WalkThrough(LevelObject& pObj) {
  cm::LoadNextLevel(pObj, 1);
  pObj.Effect().Stop();
}

}  // namespace qv::door
