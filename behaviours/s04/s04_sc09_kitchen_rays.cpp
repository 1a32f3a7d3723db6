// The sun rays that fall through the kitchen's roof window once it is open.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"

namespace qv::s04_sc09_kitchen_rays {
namespace {

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == effect_object::kWaiting && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1"))
    effect_object::Show(pObj);
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == effect_object::kShowing) effect_object::ShowAgain(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<effect_object::kWaiting>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc09_kitchen_rays
