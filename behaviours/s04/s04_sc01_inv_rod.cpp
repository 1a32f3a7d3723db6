// The neighbour's rod, which props the front door. It points the way to the holes until it has held the door high
// enough.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/returning_part.h"

namespace qv::s04_sc01_inv_rod {
namespace {

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  if (!cm::GetGlobalBoolIndirect(pObj, "HintDisabled")) pObj.Hints().Add(s04::returning_part::kRodHint);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = s04::returning_part::OnUse;
}

}  // namespace qv::s04_sc01_inv_rod
