#pragma once

// The two chests that a rod knocks down in the study.

#include "behaviours/common/common.h"

namespace qv::s01 {

// Their OnClick. Either of two objects calls `Knock`, whatever the chest's state.
template <void (*Knock)(LevelObject& pObj, LevelObject& pRod, int pPolyNum)>
bool OnChestClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pName != pObj.data.String("KeyObject1") && pName != pObj.data.String("KeyObject2")) return Refuse(pObj);
  Knock(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace qv::s01
