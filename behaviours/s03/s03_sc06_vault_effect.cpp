// The magic that the fire rune sets off. When it has played out, the stage is over.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"
#include "behaviours/families/stage_end.h"

namespace qv::s03_sc06_vault_effect {
namespace {

void EndStage(LevelObject& pObj) {
  stage_end::StoreCutScene(pObj);
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().Award("QV_ACHIEVEMENT_14", 100);
  pObj.Achievements().CheckNoBrainer();
  cm::LoadNextLevel(pObj, 1);
  stage_end::PlayFanfare(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == effect_object::kWaiting && cm::GetGlobalBoolIndirect(pObj, "StartParticleSystem")) {
    effect_object::Show(pObj);
    PlaySample(pObj, "QvSFX_gen_ObjectUsedMagic");
  } else if (pObj.state == effect_object::kShowing) {
    effect_object::EndWithEffect(pObj);
    if (pObj.done) EndStage(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<effect_object::kWaiting>;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc06_vault_effect
