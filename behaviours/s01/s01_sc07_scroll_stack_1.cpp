// A written scroll. Scrolls of one spell share a slot, but a stack casts only once.

#include "behaviours/common/common.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::s01_sc07_scroll_stack_1 {
namespace {

// Enters the bar as a ready scroll and casts its spell when clicked. Cast does the checks and asks
// for the cast, and OnUse spends one scroll and then unleashes the spell.
void OnInit(LevelObject& pObj) {
  pObj.state = spell_scroll::kReady;
  spell_scroll::JoinBar(pObj, {.centring = cm::FlightStyle::Centring::kByResizeRatios, .scrollsBar = false});
}

void OnUse(LevelObject& pObj, LevelObject*) {
  spell_scroll::SpendOne(pObj);
  spell_scroll::Unleash(pObj, "SpawnObject");
}

void Cast(LevelObject& pObj) {
  if (!spell_scroll::CheckLevel(pObj, "UseOnLevel") || !spell_scroll::CheckGate(pObj, "ActivatorFlag1")) return;
  // CastOnce is not even tried when DeactivatorFlag1 is set. A set flag and a failed cast both end
  // in the same text.
  if (!cm::IsOptionalFlagSet(pObj, "DeactivatorFlag1") && spell_scroll::CastOnce(pObj)) {
    spell_scroll::StopGlowIfSpent(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime1");
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spell_scroll::SetupStacking(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnClick = spell_scroll::OnClick<Cast>;
}

}  // namespace qv::s01_sc07_scroll_stack_1
