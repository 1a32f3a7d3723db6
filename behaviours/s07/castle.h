#pragma once

// What the two levels of the castle have in common.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"

namespace qv::s07 {

inline constexpr LevelSound kCastleSound{.ambience = "Ambient_TheDarkCastleHallFX"};

// The antagonist is three objects: seated, standing and fallen. Each hands over to the next through a flag, and every
// entry starts them over. Their opacities stay as they are; the draw modes decide which of them is seen.
inline void ResetFigure(LevelObject& pObj, DrawMode pMode) {
  pObj.state = 0;
  pObj.drawMode = pMode;
  pObj.cell = 0;
  cm::SetGlobalValIndirect(pObj, "ActivatorFlag1", false);
}

}  // namespace qv::s07
