// The arcade machine's motherboard. Until it is repaired it points the way to the workbench.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/returning_part.h"

namespace qv::s04_sc05_inv_mobo {
namespace {

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  if (cm::GetGlobalBoolIndirect(pObj, "HintDisabled") || cm::GetGlobalBoolIndirect(pObj, "BoardRepaired")) return;
  pObj.Hints().Add(s04::returning_part::kBoardHint);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = s04::returning_part::OnUse;
}

}  // namespace qv::s04_sc05_inv_mobo
