// The broken solar cooker from the kitchen. Its missing piece can be fitted in the bar, or later on the lawn.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s04_sc09_inv_solar_cooker {
namespace {

enum State { kBroken, kRepaired };

void Repair(LevelObject& pObj, LevelObject& pPiece) {
  carried::Combine(pObj, pPiece);
  cm::SetGlobalValIndirect(pObj, "SolarCookerRepaired", true);
  pObj.Hints().Add({"QV_S04_SC0_HINT1", 0, {"sc09_inv_solar_cooker", 0}, {"sc00_solar_cooker", 0}});
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject") || pObj.state != kBroken)
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  Repair(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc09_inv_solar_cooker
