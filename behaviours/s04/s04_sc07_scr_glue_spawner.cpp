// The glue in the stock room, for the shards on the workshop's table.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc07_scr_glue_spawner {
namespace {

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  pObj.Hints().Retire("QV_S04_SC7_HINT2");
  cm::SetGlobalValIndirect(pObj, "GluePicked", true);
  if (cm::GetGlobalBoolIndirect(pObj, "GlassPlaced")) pObj.Hints().Add(s04::kGlueShardsHint);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s04_sc07_scr_glue_spawner
