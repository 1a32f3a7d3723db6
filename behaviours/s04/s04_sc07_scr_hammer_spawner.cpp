// The hammer in the stock room. It has work in the kitchen, and at the arcade machine once a prize sticks in it.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc07_scr_hammer_spawner {
namespace {

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  cm::SetGlobalValIndirect(pObj, "HammerPicked", true);
  pObj.Hints().Add({"QV_S04_SC9_HINT4", 9, {"sc09_scr_cupboard", 0}, {"sc07_inv_hammer", 0}});
  pObj.Hints().Add({"QV_S04_SC9_HINT5", 9, {"sc09_scr_roof_cover", 0}, {"sc07_inv_hammer", 0}});
  paired_hint::AddIf(cm::GetGlobalIntIndirect(pObj, "ArcadeWinSlotSpawner") > 0, pObj, s04::kStrikeArcadeHint);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s04_sc07_scr_hammer_spawner
