#pragma once

#include "platform/catalogue.h"
#include "tests/support/scene.h"

namespace qv {

// Behaviours that exist only to show what the host does:
//   probe    logs each callback as "name OnInit". It takes a click unless its data says "Passes".
//   ticker   a probe that also logs OnUpdate, with its cell
//   item     a probe that takes a slot, and comes onto the pointer when it is clicked at rest; a "Piece" goes there at
//   once
// On a click each also does what its data asks for: "Spawn", "Level" (with "NextStage"), "Release", "Fail"; on a load
// it takes the cell of its "LoadCell", writes its "LoadValue" under "Value" and adds an exit marker of id "LoadExit"
// to level 1.
Catalogue Props();

inline SceneOptions WithProps(SceneOptions pOptions = {}) {
  pOptions.catalogue = Props();
  return pOptions;
}

}  // namespace qv
