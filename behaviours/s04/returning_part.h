#pragma once

// The neighbour's rod and the arcade's motherboard. Both leave the bar and come back as a new object, which may add its
// hint again.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s04::returning_part {

inline constexpr Hint kRodHint{"QV_S04_SC4_HINT2", 4, {"sc01_inv_rod", 0}, {"sc04_scr_holes", 2}};
// The level data spells the workbench so.
inline constexpr Hint kBoardHint{"QV_S04_SC8_HINT2", 8, {"sc05_inv_mobo", 0}, {"sc08_scr_workbech", 0}};

inline void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  for (const Hint& hint : {kRodHint, kBoardHint}) {
    if (pObj.name == hint.first.object) pObj.Hints().Retire(hint.id);
  }
  carried::PlayUsedSample(pObj);
}

}  // namespace qv::s04::returning_part
