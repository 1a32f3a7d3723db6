#pragma once

// The ambience plays on from level to level until the level being left fades it out.

#include "behaviours/common/common.h"

namespace qv {
namespace ambience {

inline void StartUnlessPlaying(const LevelObject& pObj, std::string_view pLoop) {
  if (!pObj.Audio().IsAmbiencePlaying()) pObj.Audio().StartAmbience(pLoop, 5);
}

inline void FadeOut(const LevelObject& pObj) { pObj.Audio().FadeOutAmbience(20); }

}  // namespace ambience

// For an object with ways into levels of the same ambience and of another. The click on a way marks a boolean of the
// object's own, by which OnLevelExit decides.
struct AmbienceHandOver {
  enum class Cleared { kAfterFade, kAtLevelLoad };

  std::string_view key;
  bool fadesWhenMarked = true;  // false: the mark keeps the ambience
  Cleared cleared = Cleared::kAfterFade;

  void Mark(LevelObject& pObj) const { pObj.data.Set(key, true); }

  void OnLevelLoad(LevelObject& pObj) const {
    if (cleared == Cleared::kAtLevelLoad) pObj.data.Set(key, false);
  }

  void OnLevelExit(LevelObject& pObj) const {
    if (pObj.data.Bool(key) != fadesWhenMarked) return;
    ambience::FadeOut(pObj);
    if (cleared == Cleared::kAfterFade) pObj.data.Set(key, false);
  }
};

}  // namespace qv
