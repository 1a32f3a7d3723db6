#pragma once

// What the levels of the monastery and their objects have in common.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"

namespace qv::s06 {

inline constexpr std::string_view kIndoorAmbience = "Ambient_InsideTheMonasteryFX";

// From the dojo onwards.
inline constexpr LevelSound kMonasterySound{.ambience = kIndoorAmbience, .music = {.track = "MysterySuspense1"}};

// Call it on every tick. Here an introduction silences the music.
inline void UpdateIntro(LevelObject& pObj, std::string_view pTextId) {
  if (!level_intro::FallsDue(pObj)) return;
  pObj.Audio().ClearMusic(-1);
  level_intro::Open(pObj, pTextId, pObj.data.String("InfoShownFlag"));
}

}  // namespace qv::s06
