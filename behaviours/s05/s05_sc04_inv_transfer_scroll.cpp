// The element scroll, which carries a brew from the cauldron to the quartz. Each cast closes its gate, until the
// cauldron is ready again.

#include "behaviours/common/common.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::s05_sc04_inv_transfer_scroll {
namespace {

void OnUse(LevelObject& pObj, LevelObject*) {
  spell_scroll::SpendOne(pObj);
  spell_scroll::Unleash(pObj, "SpawnObject1");
}

void Cast(LevelObject& pObj) {
  if (!spell_scroll::CheckLevel(pObj, "UseOnLevel1") || !spell_scroll::CheckGate(pObj, "ActivatorFlag1")) return;

  cm::SetOptionalFlag(pObj, "SetFlag1");
  OnUse(pObj, nullptr);
  if (pObj.data.HasString("ActivatorFlag1")) cm::SetGlobalValIndirect(pObj, "ActivatorFlag1", false);
  spell_scroll::StopGlowIfSpent(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spell_scroll::SetupStacking(pTable);
  pTable.OnUse = OnUse;
  pTable.OnClick = spell_scroll::OnClick<Cast>;
}

}  // namespace qv::s05_sc04_inv_transfer_scroll
