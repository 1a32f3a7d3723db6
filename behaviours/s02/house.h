#pragma once

// What the levels of the sage's house have in common.

#include <string>

#include "behaviours/common/common.h"
#include "behaviours/families/music.h"

namespace qv::s02 {

inline constexpr std::string_view kHouseAmbience = "Ambient_SagesHomeFX";
inline constexpr Music kMusic{.track = "Ambient_SagesHomeTexture"};

// The hint that points at the magic door which the verdict has named.
inline std::string RightDoorHint(const LevelObject& pObj) {
  return Numbered("QV_S02_SC2_HINT", cm::GetGlobalIntIndirect(pObj, "RightDoor"));
}

}  // namespace qv::s02
