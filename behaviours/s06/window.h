#pragma once

// The way in from the entrance, which is two objects: the window and the click area in front of it.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s06::window {

enum State { kShut, kOpening, kOpen };

inline bool IsRopeTiedOn(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "CheckFlag"); }

// cm::SetupTable, then a window that starts shut and looks like an exit once it is open.
inline void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kShut>;
  pTable.GetCursorInfo = [](LevelObject& pObj, int, std::string_view pName) {
    return CursorIf(pObj.state == kOpen && pName.empty(), "CURSOR_FORWARD");
  };
  pTable.GetParticleSystemInfo = [](LevelObject& pObj, int, std::string_view) {
    return HoverSparkle(pObj.state != kOpen);
  };
}

}  // namespace qv::s06::window
