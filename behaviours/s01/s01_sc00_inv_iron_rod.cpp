// An iron rod. It lasts for "MaxKeyUses" uses, but the object named by "VanishingObject" uses it up at once.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s01_sc00_inv_iron_rod {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("NumKeyUses", 0);
  carried::OnInit(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  if (carried::CountUse(pObj) || IsUsedBy(pObj, pActingObj, "VanishingObject")) carried::Vanish(pObj, pActingObj);
  carried::PlayUsedSample(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
}

}  // namespace qv::s01_sc00_inv_iron_rod
