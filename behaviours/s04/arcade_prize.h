#pragma once

// The way of a prize through the arcade machine: won and stuck inside, knocked down into the win slot, taken out.

#include "behaviours/common/common.h"

namespace qv::s04::arcade_prize {

// Any higher value is a coin.
enum Value { kNone, kBall };

inline int Inside(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "WinSlotSpawner"); }
inline int InSlot(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "PickupBallOrCoin"); }

}  // namespace qv::s04::arcade_prize
