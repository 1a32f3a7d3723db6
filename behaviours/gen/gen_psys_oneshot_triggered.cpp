// A particle effect that plays once, when the flag behind "StartParticleSystem" turns true. Leaving cuts it short.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"

namespace qv::gen_psys_oneshot_triggered {
namespace {

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != effect_object::kWaiting) {
    effect_object::EndWithEffect(pObj);
  } else if (cm::GetGlobalBoolIndirect(pObj, "StartParticleSystem")) {
    effect_object::Show(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<effect_object::kWaiting>;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::gen_psys_oneshot_triggered
