#pragma once

#include "behaviours/common/common.h"

namespace qv {

// Gives two objects at one click, each through a function that answers false on a full bar. True once both are out.
// When only the first has found room, "FirstObjectGiven" keeps the next try from giving it again.
[[nodiscard]] bool GiveTwoObjects(LevelObject& pObj, auto pGiveFirst, auto pGiveSecond) {
  if (!pObj.data.Bool("FirstObjectGiven")) {
    if (!pGiveFirst()) return false;
    pObj.data.Set("FirstObjectGiven", true);
  }
  return pGiveSecond();
}

}  // namespace qv
