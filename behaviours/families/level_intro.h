#pragma once

// A level's introduction, shown once per game, 25 ticks into a stay in the level. A plain one is the `intro` of a
// Background; these are the pieces for the others.

#include "behaviours/common/common.h"

namespace qv::level_intro {

struct Progress {
  bool aInfoShown = false;  // saved under the same name
  int aCount = 0;

  friend bool operator==(const Progress&, const Progress&) = default;
};

// For OnInit.
inline void Reset(LevelObject& pObj) {
  Working<Progress>(pObj) = {};
  pObj.data.Set("aInfoShown", false);
}

// For OnLoad and OnLevelLoad: the wait starts again.
inline void Restore(LevelObject& pObj) { Working<Progress>(pObj) = {.aInfoShown = pObj.data.Bool("aInfoShown")}; }

// Counts a tick. True, once, when it is time to Open the introduction.
inline bool FallsDue(LevelObject& pObj) {
  auto& progress = Working<Progress>(pObj);
  if (progress.aInfoShown || ++progress.aCount < 25) return false;
  progress = {.aInfoShown = true};
  pObj.data.Set("aInfoShown", true);
  return true;
}

// Closing the overlay sets the stage flag of that name.
inline void Open(const LevelObject& pObj, std::string_view pTextId, std::string_view pFlag = {}) {
  pObj.Panels().OpenIntroOverlay(pFlag, pTextId, "");
}

}  // namespace qv::level_intro
