#pragma once

// The lathe's knob and its clamps. A click sets the flag behind "SetFlag" and turns one tight, for good.

#include "behaviours/common/common.h"
#include "behaviours/s04/cursors.h"

namespace qv::s04::screw {

enum State { kLoose, kTurning, kTight };

inline void Turn(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "SetFlag", true);
  pObj.state = kTurning;
  pObj.polygons.DisableAll();
  cm::NextCellMulti(pObj);
}

// Call it on every tick. True when a turn has just ended.
inline bool EndTurn(LevelObject& pObj) {
  if (pObj.state != kTurning || IsFading(pObj) || !cm::EndCellMulti(pObj)) return false;
  pObj.state = kTight;
  return true;
}

inline void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kLoose>;
  pTable.OnUpdate = [](LevelObject& pObj) { EndTurn(pObj); };
  pTable.OnClick = OnBareClick<Turn>;
  pTable.GetCursorInfo = GrabCursorIn<kTight>;
}

}  // namespace qv::s04::screw
