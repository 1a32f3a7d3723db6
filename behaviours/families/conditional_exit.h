#pragma once

// An exit marker that follows a condition. The object's own "ExitShown" says whether the marker stands.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::conditional_exit {

inline void AddOnce(LevelObject& pObj, const ExitMarker& pMarker) {
  if (pObj.data.Bool("ExitShown")) return;
  AddExitMarker(pObj, pMarker);
  pObj.data.Set("ExitShown", true);
}

// Call it on every tick. The marker comes and goes with the condition.
inline void ShowWhile(LevelObject& pObj, const ExitMarker& pMarker, bool pOpen) {
  if (pOpen) {
    AddOnce(pObj, pMarker);
  } else if (pObj.data.Bool("ExitShown")) {
    pObj.Stage().Exits().Remove(pMarker.level, pMarker.id);
    pObj.data.Set("ExitShown", false);
  }
}

// The same, and so does its polygon.
inline void Follow(LevelObject& pObj, const ExitMarker& pMarker, bool pOpen) {
  pObj.polygons.Set(pMarker.polygon, pOpen);
  ShowWhile(pObj, pMarker, pOpen);
}

// For good, and in whichever level the marker stands.
inline void Hide(const LevelObject& pObj, std::string_view pExitId) {
  pObj.Stage().Exits().SetDisplayState(pExitId, "invisible");
}

}  // namespace qv::conditional_exit
