// A magic scroll. A click on it in the bar casts it, on the right level and once the stage allows it.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::gen_scroll {
namespace {

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  spell_scroll::Unleash(pObj, "SpawnObject");
}

void Cast(LevelObject& pObj) {
  if (!spell_scroll::CheckLevel(pObj, "UseOnLevel") || !spell_scroll::CheckGate(pObj, "ActivatorFlag1")) return;
  if (spell_scroll::CastOnce(pObj)) pObj.Effect().Stop();
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Cast>(pTable);
  pTable.OnUse = OnUse;
  pTable.OnUpdate = spell_scroll::OnUpdate;
}

}  // namespace qv::gen_scroll
