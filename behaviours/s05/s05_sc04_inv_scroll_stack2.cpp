// A scroll that stays where it appears, and is cast there.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::s05_sc04_inv_scroll_stack2 {
namespace {

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  spell_scroll::Unleash(pObj, "SpawnObject1");
}

void Cast(LevelObject& pObj) {
  if (spell_scroll::CheckLevel(pObj, "UseOnLevel1") && spell_scroll::CheckGate(pObj, "ActivatorFlag1")) {
    spell_scroll::CastOnce(pObj);
  }
}

// Unlike the other scrolls', it logs nothing.
void IncrementStackCount(LevelObject& pObj) { pObj.data.Add("StackCount", 1); }

}  // namespace

void Define(BehaviourTable& pTable) {
  spell_scroll::SetupInPlace(pTable);
  pTable.OnUse = OnUse;
  pTable.OnClick = spell_scroll::OnClick<Cast>;
  pTable.Offer(op::IncrementStackCount, IncrementStackCount);
}

}  // namespace qv::s05_sc04_inv_scroll_stack2
