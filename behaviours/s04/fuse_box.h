#pragma once

// What lies in the fuse box stays hidden until the box has opened.

#include "behaviours/common/common.h"

namespace qv::s04::fuse_box {

// Each content goes on from the last of these with states of its own.
enum State { kHidden, kAppearing, kShown };

// Call it on every tick before the object is shown. True on the tick on which it has appeared.
inline bool Appear(LevelObject& pObj) {
  if (pObj.state == kHidden) {
    if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01")) return false;
    pObj.state = kAppearing;
    FadeIn(pObj, QvMaterializeTime / 2.0);
  }
  if (IsFading(pObj)) return false;
  pObj.state = kShown;
  pObj.drawMode = DrawMode::kFrontFadeMulti;
  return true;
}

}  // namespace qv::s04::fuse_box
