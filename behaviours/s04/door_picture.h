#pragma once

// The two pictures that hint at the front door's combination: a scribble on the wall and a carried paper.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/hint_paper.h"

namespace qv::s04::door_picture {

inline void OnDraw(LevelObject& pObj, Canvas& pG) {
  pG.DrawCell(ImageOf(pObj, pObj.smallImage), pObj.cell, pObj.position.Current());
}

inline void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = cm::ZoomOutUpdate;
  pTable.OnClick = hint_paper::OnClick<>;
  pTable.OnDraw = OnDraw;
  pTable.GetCursorInfo = hint_paper::GetCursorInfo;
  pTable.GetParticleSystemInfo = carried::GetParticleSystemInfo;
  pTable.Offer(op::MoveToSlot, cm::MoveToSlot);
  pTable.Offer(op::NormalSize, cm::ZoomOut);
}

}  // namespace qv::s04::door_picture
