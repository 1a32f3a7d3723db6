// The vault's part lying in the bedroom. It lies there again each time it has fallen out of the vault.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s06/wrapping_hint.h"

namespace qv::s06_sc01_scr_part_spawner {
namespace {

enum State { kAway, kAppearing, kLying, kFadingAway };

void OnInit(LevelObject& pObj) { pObj.state = pObj.data.Int("StartState"); }

void OnUpdate(LevelObject& pObj) {
  if (AdvanceAfterFade(pObj)) {
    if (pObj.state > kFadingAway) pObj.state = kAway;
    if (pObj.state == kLying) pObj.polygons.Enable(0);
  }
  if (pObj.state == kAway && cm::TakeGlobalBoolIndirect(pObj, "VaultPartFalls")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeShort);
  }
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  s06::PairForWrapping(pObj, "KnobPicked", "PaperPicked");
  ++pObj.state;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
  pObj.polygons.DisableAll();
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s06_sc01_scr_part_spawner
