#pragma once

// A container that is first opened and then emptied.

#include "behaviours/common/common.h"

namespace qv {

// All polygons off, a cross-fade to the empty cell, and the pickup sample.
inline void ShowEmptied(LevelObject& pObj) {
  pObj.polygons.DisableAll();
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

// Gives "SpawnObject" and shows the container emptied. On a full bar it answers false and changes nothing.
[[nodiscard]] inline bool TakeContent(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return false;
  ShowEmptied(pObj);
  return true;
}

// The same, with the content appearing where the player clicked.
[[nodiscard]] inline bool TakeContentAt(LevelObject& pObj, int pX, int pY) {
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject")) return false;
  ShowEmptied(pObj);
  return true;
}

}  // namespace qv
