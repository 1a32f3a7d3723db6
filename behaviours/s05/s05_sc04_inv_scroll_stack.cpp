// A written scroll whose spell works once in the whole stage.

#include "behaviours/common/common.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::s05_sc04_inv_scroll_stack {
namespace {

// Casts a stacked scroll and guards it with a global flag, so that a second cast gets a message
// instead. Cast makes the checks, OnUse spends a scroll and releases the effect, and the flag is
// set after that. OnUpdate adds to the family's update a change of particle system on arrival in
// the slot.
void OnUpdate(LevelObject& pObj) {
  // Asked before the family's update, so the answer describes the start of this tick.
  const bool arrives = cm::HasReachedSlot(pObj);
  spell_scroll::OnUpdate(pObj);
  if (arrives && pObj.data.HasString("ScrollParticleSystem")) {
    pObj.data.Set("DefaultParticleSystem", pObj.data.String("ScrollParticleSystem"));
  }
}

// With the keeper's cupboard unseen, the boxes in it are the next step.
void PointAtStrongBoxes(const LevelObject& pObj) {
  pObj.Hints().Retire("QV_S05_SC2_HINT1");
  pObj.Hints().Add({"QV_S05_SC2_HINT2", 2, {"sc02_scr_strongbox1", 0}});
  pObj.Hints().Add({"QV_S05_SC2_HINT3", 2, {"sc02_scr_strongbox2", 0}});
}

void OnUse(LevelObject& pObj, LevelObject*) {
  // The hints depend on the object's name, so scrolls of other names leave them alone.
  if (pObj.name == "sc04_inv_scroll_invisible") PointAtStrongBoxes(pObj);
  spell_scroll::SpendOne(pObj);
  spell_scroll::Unleash(pObj, "SpawnObject1");
}

void Cast(LevelObject& pObj) {
  if (!spell_scroll::CheckLevel(pObj, "UseOnLevel1") || !spell_scroll::CheckGate(pObj, "ActivatorFlag1")) return;
  if (cm::GetGlobalBoolIndirect(pObj, "SetOnUseFlag1")) return cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");

  cm::SetOptionalFlag(pObj, "SetFlag1");
  OnUse(pObj, nullptr);
  cm::SetGlobalValIndirect(pObj, "SetOnUseFlag1", true);
  spell_scroll::StopGlowIfSpent(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spell_scroll::SetupStacking(pTable);
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = spell_scroll::OnClick<Cast>;
}

}  // namespace qv::s05_sc04_inv_scroll_stack
