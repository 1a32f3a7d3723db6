// The room of magic doors. It has no sound of its own: the hall's goes on.

#include "behaviours/common/common.h"
#include "behaviours/families/stage_counter.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc02_bg {
namespace {

void OnLevelLoad(LevelObject& pObj) {
  const int door = cm::GetGlobalIntIndirect(pObj, "RightDoor");
  pObj.Hints().Add({s02::RightDoorHint(pObj), 2, {Numbered("sc2_scr_door_", door), 0}});
}

void OnLevelExit(LevelObject& pObj) { pObj.Hints().Retire(s02::RightDoorHint(pObj)); }

void OnUpdate(LevelObject& pObj) { stage_counter::CountDown(pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnDraw = DrawCurrentCell;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s02_sc02_bg
