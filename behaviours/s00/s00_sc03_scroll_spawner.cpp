// The paper on the chamber's table, which points the player to the study's photo.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s00/paper_sparkle.h"

namespace qv::s00_sc03_scroll_spawner {
namespace {

void OnUpdate(LevelObject& pObj) {
  s00::paper_sparkle::Update(pObj, "s0_sc03_scroll_hint");
  spawner::OnUpdate(pObj);
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAway(pObj);
  spawner::Announce(pObj);
  pObj.Hints().Retire("QV_S00_SC6_HINT1");
  pObj.Hints().Retire("QV_S00_SC5_HINT2");
  pObj.Hints().Add({"QV_S00_SC5_HINT1", 4, {"Sc4_Scr_Photo", 0}, {"Sc3_inv_password_info", 0}});
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnInit = s00::paper_sparkle::OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s00_sc03_scroll_spawner
