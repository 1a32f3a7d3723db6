#pragma once

// What the backgrounds and the doors of the jungle and the library have in common.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"

namespace qv::s03 {

inline constexpr LevelSound kJungleSound{.ambience = "Ambient_InTheJungleFX",
                                         .music = {.track = "Ambient_InTheJungleTexture"}};
inline constexpr LevelSound kLibrarySound{.ambience = "Ambient_InsideTheLibraryFX",
                                          .music = {.track = "MysterySuspense1"}};

// For the ways between the open air and the buildings.
inline constexpr AmbienceHandOver kThreshold{.key = "DoStopAmbientFX"};

inline void FadeAmbienceAtThreshold(LevelObject& pObj) { kThreshold.OnLevelExit(pObj); }

// What a click on a Way does, for an object that is no background.
inline void Walk(LevelObject& pObj, int pIndex = 1) {
  cm::LoadNextLevel(pObj, pIndex);
  PlayOwnSample(pObj, "MovementSound");
}

}  // namespace qv::s03
