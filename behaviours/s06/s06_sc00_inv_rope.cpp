// The rope, and also the crumbled paper. The pole clicked onto it does the same as the rope clicked onto the pole.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s06/wrapping_hint.h"

namespace qv::s06_sc00_inv_rope {
namespace {

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject1"))
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  ReleaseHeld(pObj);
  pObj.Hints().Retire(s06::kWrappingHint.id);
  pActorObj->Table().OnClick(*pActorObj, pObj.name, &pObj, 0, pX, pY);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc00_inv_rope
