// The knife at the man's side, which is gone while the player has it.

#include "behaviours/common/common.h"

namespace qv::s03_sc00_knife_sprite {
namespace {

enum State { kWithMan, kWithPlayer };  // and the cell

int Whereabouts(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "KnifeGiven") ? kWithPlayer : kWithMan;
}

void ShowAtOnce(LevelObject& pObj) { pObj.state = pObj.cell = Whereabouts(pObj); }

void OnUpdate(LevelObject& pObj) {
  const int whereabouts = Whereabouts(pObj);
  if (pObj.state == whereabouts) return;
  if (whereabouts == kWithPlayer) {
    pObj.Hints().Retire("QV_S03_SC0_HINT1");
    pObj.Hints().Add({"QV_S03_SC2_HINT1", 2, {"Sc1_scr_branch", 0}});
  }
  FadeToCell(pObj, whereabouts);
  pObj.state = whereabouts;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = ShowAtOnce;
  pTable.OnLevelLoad = ShowAtOnce;
  pTable.OnUpdate = OnUpdate;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s03_sc00_knife_sprite
