#pragma once

// What the levels of the inventor's house have in common.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"

namespace qv::s04 {

inline constexpr LevelSound kIndoorSound{.ambience = "Ambient_InsideInventorHomeFX",
                                         .music = {.track = "MysterySuspense2"}};

// Leaves a background by the keys that are numbered one above the polygon.
inline void LeaveByPolygon(LevelObject& pObj, int pPolyNum) {
  cm::LoadNextLevel(pObj, pPolyNum + 1);
  PlayOwnSample(pObj, "MovementSound");
}

}  // namespace qv::s04
