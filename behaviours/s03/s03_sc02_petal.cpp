// A petal: one lies before the library and one in the guard room. Each brings the talks with the man a step further.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s03/petal_hint.h"

namespace qv::s03_sc02_petal {
namespace {

void UpdateHints(LevelObject& pObj) {
  if (pObj.name == "Sc3_scr_spawner_petal") {
    pObj.Hints().Retire("QV_S03_SC4_HINT1");
  } else if (pObj.name == "Sc2_scr_petal") {
    pObj.Hints().Retire("QV_S03_SC3_HINT1");
    cm::SetGlobalValIndirect(pObj, "PetalTaken", true);
    paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "ShovelBroken"), pObj, s03::kBringPetalHint);
  }
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  UpdateHints(pObj);
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  cm::AddGlobalIntIndirect(pObj, "DialogProgressionLevel", 1);
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s03_sc02_petal
