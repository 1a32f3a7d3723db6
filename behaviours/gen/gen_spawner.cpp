// A thing lying in the scene, which a click takes into the bar.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::gen_spawner {
namespace {

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  cm::AddHint(pObj);
  cm::DisableHint(pObj);
  cm::SetCondition(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::gen_spawner
