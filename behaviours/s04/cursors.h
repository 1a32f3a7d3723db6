#pragma once

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s04 {

// In the even states, while nothing is held.
inline CursorInfo GrabCursorAtRest(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pObj.state % 2 == 0 && pName.empty(), "CURSOR_GRAB");
}

}  // namespace qv::s04
