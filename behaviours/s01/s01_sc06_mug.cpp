// The mug that carries water to the acid vat. It wears out after "MaxKeyUses" pours.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/mug.h"

namespace qv::s01_sc06_mug {
namespace {

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  const int cell = pObj.cell;
  mug::OnUse(pObj, pActingObj);
  if (mug::IsFilled(pObj) || !carried::CountUse(pObj)) return;
  pObj.cell = cell;  // it fades away as it is
  carried::Vanish(pObj, pActingObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  mug::Setup(pTable);
  pTable.OnUse = OnUse;
}

}  // namespace qv::s01_sc06_mug
