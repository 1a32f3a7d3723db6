// The crumbled paper lying in the bedroom.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s06/wrapping_hint.h"

namespace qv::s06_sc01_scr_crumbled_paper_spawner {
namespace {

// Hands out the paper and does the rest, from fading the spawner to the hint and the sound, only
// after SpawnHere has succeeded, so a failed attempt leaves the paper to be taken again.
void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  pObj.Hints().Retire("QV_S06_SC1_HINT1");
  s06::PairForWrapping(pObj, "PaperPicked", "KnobPicked");
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s06_sc01_scr_crumbled_paper_spawner
