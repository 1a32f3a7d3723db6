// A written scroll that stays where it appears, and is cast there.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::s01_sc07_scroll_stack_2 {
namespace {

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  spell_scroll::Unleash(pObj, "SpawnObject");
}

void Cast(LevelObject& pObj) {
  if (spell_scroll::CheckLevel(pObj, "UseOnLevel") && spell_scroll::CheckGate(pObj, "ActivatorFlag1")) {
    spell_scroll::CastOnce(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spell_scroll::SetupInPlace(pTable);
  pTable.OnUse = OnUse;
  pTable.OnClick = spell_scroll::OnClick<Cast>;
}

}  // namespace qv::s01_sc07_scroll_stack_2
