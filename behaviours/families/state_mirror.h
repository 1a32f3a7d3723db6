#pragma once

// A distant view of an object of another level. It takes no click, and copies a stage flag into its look each time its
// own level is entered.

#include "behaviours/common/common.h"

namespace qv::state_mirror {

// cm::SetupTable, then a view that starts in state 0 and calls `Reflect` on every entry.
template <void (*Reflect)(LevelObject&)>
void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnLevelLoad = Reflect;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::state_mirror
