// A mug on the stock room's shelf. The first one taken points the way to the tubs.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/families/spawner.h"

namespace qv::s04_sc07_scr_mug_spawner2 {
namespace {

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  pObj.Hints().Retire("QV_S04_SC7_HINT1");
  paired_hint::AddOnce(pObj, {"QV_S04_SC7_HINT5", 7, {"sc07_inv_mug", 0}, {"sc07_scr_sol1", 0}});
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s04_sc07_scr_mug_spawner2
