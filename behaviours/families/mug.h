#pragma once

// A mug, which is filled at the object named by "WaterContainer" and emptied into any other. Its full look is one cell
// above its empty one.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/fillable.h"

namespace qv::mug {

inline bool IsFilled(LevelObject& pObj) { return pObj.data.Bool("MugFilled"); }

inline void OnInit(LevelObject& pObj) {
  pObj.data.Set("NumKeyUses", 0);
  pObj.data.Set("MugFilled", false);
  carried::OnInit(pObj);
}

// The mug stays on the pointer.
inline void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  const bool filled = IsUsedBy(pObj, pActingObj, "WaterContainer");
  pObj.data.Set("MugFilled", filled);
  FadeToCell(pObj, pObj.cell + (filled ? 1 : -1));
}

// carried::Setup, then the above.
inline void Setup(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.Offer(op::IsFilled, IsFilled);
}

}  // namespace qv::mug
