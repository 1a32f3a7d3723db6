#pragma once

// A thing in the scene that stands for a carried object. A bare click brings that object into play, and the thing fades
// away. A member's take is SpawnHere, then the pieces below that it needs, then the pickup sample.

#include "behaviours/common/common.h"

namespace qv::spawner {

enum State { kWaiting = 1, kFadingAway = 2 };

// Sets the done flag once the spawner has faded away.
inline void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kFadingAway && !IsFading(pObj)) pObj.done = true;
}

// cm::SetupTable, then a spawner that waits from the start, has the grab cursor and calls `Take` at a bare click.
template <void (*Take)(LevelObject&)>
void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kWaiting>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Take>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

// Switches all polygons off and starts the fade.
void FadeAway(LevelObject& pObj);
// The same, but with the key "TwoStateSpawner", whatever its value, the spawner stays and shows its next cell.
void FadeAwayOrStep(LevelObject& pObj);

// Sets the flag behind "SetFlagOnClick" and shows "TextOnSpawn", each if its key exists.
void Announce(LevelObject& pObj);

}  // namespace qv::spawner
