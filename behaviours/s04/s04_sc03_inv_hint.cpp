// The paper about the front door's combination. A click in the bar shows it, and never picks it up.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/door_picture.h"

namespace qv::s04_sc03_inv_hint {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("MovingToSlot", false);
  pObj.data.Set("Downsizing", false);
  carried::OnInit(pObj);
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);
  cm::ZoomOutUpdate(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s04::door_picture::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc03_inv_hint
