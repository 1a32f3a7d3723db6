// The gear in the chamber, which turns pass after pass while the motor runs.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"

namespace qv::s00_sc03_gear {
namespace {

void OnUpdate(LevelObject& pObj) {
  if (!cell_cycle::IsRunning(pObj) && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    pObj.data.Set("CycleImages", true);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnDraw = DrawCurrentCell;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s00_sc03_gear
