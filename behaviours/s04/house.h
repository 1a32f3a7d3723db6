#pragma once

// What the levels of the inventor's house have in common.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"

namespace qv::s04 {

inline constexpr std::string_view kOutdoorAmbience = "Ambient_OutsideAHouseFX";
inline constexpr std::string_view kIndoorAmbience = "Ambient_InsideInventorHomeFX";

inline constexpr LevelSound kIndoorSound{.ambience = kIndoorAmbience, .music = {.track = "MysterySuspense2"}};

}  // namespace qv::s04
