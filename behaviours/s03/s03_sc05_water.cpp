// The water among the shelves, which puts a carried torch out.

#include "behaviours/common/common.h"

namespace qv::s03_sc05_water {
namespace {

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty() || pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  cm::SetGlobalValIndirect(pObj, "TorchExtinguished", true);
  UseOn(*pActorObj, pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc05_water
