#pragma once

// One of the six holders of the stone circle. It takes an element crystal and gives it back, until the planar spell
// locks it.
//
// A holder posts each change to the planar storage: the element to the flag behind "CrystalValueInserted", and its own
// "HolderNumber" to the flag behind "Trigger". There is room for one change, so the level data lists the storage after
// the holders. The flag behind "SetFlag1" holds its cell, for a gem at the entrance.

#include "behaviours/common/common.h"

namespace qv::s05 {

// As saves and the keys of the holders number them.
enum Element { kNoElement, kFire, kAir, kEarth, kWater };

namespace crystal_holder {

// The hint about the earth crystal points at one holder. Any other only makes it go away until the next visit.
enum class EarthHint { kPostponed, kSettled };

// cm::SetupTable, then a holder.
void Setup(BehaviourTable& pTable, EarthHint pEarthHint);
void OnInit(LevelObject& pObj);

}  // namespace crystal_holder
}  // namespace qv::s05
