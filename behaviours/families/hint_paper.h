#pragma once

// A paper or picture that the player looks at closely.

#include "behaviours/common/common.h"

namespace qv::hint_paper {

// The panel shows the big image and sets the stage flag named by "HintRead".
inline void View(LevelObject& pObj) { pObj.Panels().OpenPicture(pObj, pObj.data.String("HintRead")); }

// A bare click calls `Look` and is taken. A held object is refused, and on a paper the refusal sounds twice.
template <void (*Look)(LevelObject&) = View>
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    Look(pObj);
    return true;
  }
  cm::ObjDoesNotWork(pObj);
  PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  return false;
}

inline CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pName.empty() && !cm::IsFlyingToSlot(pObj), "CURSOR_ZOOM");
}

}  // namespace qv::hint_paper
