#pragma once

// What the levels of the sage's house have in common.

#include <string>

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"
#include "behaviours/families/music.h"

namespace qv::s02 {

inline constexpr std::string_view kHouseAmbience = "Ambient_SagesHomeFX";
inline constexpr Music kMusic{.track = "Ambient_SagesHomeTexture"};

// The hint that points at the magic door which the verdict has named.
inline std::string RightDoorHint(const LevelObject& pObj) {
  return Numbered("QV_S02_SC2_HINT", cm::GetGlobalIntIndirect(pObj, "RightDoor"));
}

inline void LeaveLevel(LevelObject& pObj, std::string_view pUsualSample = {}) {
  door::WalkThrough(pObj);
  PlayOwnSample(pObj, "MovementSound", pUsualSample);
}

// Nobody here can be left in the middle of a conversation.
inline void Converse(LevelObject& pObj, const Key& pDialogKey) {
  pObj.Panels().OpenDialog(pObj, pObj.data.String(pDialogKey), CloseButton::kHidden);
}

}  // namespace qv::s02
