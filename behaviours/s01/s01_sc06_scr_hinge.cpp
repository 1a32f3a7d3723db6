// A hinge of the almirah, as seen from the arcane store.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s01_sc06_scr_hinge {
namespace {

// Fades this hinge out when the flag behind SceneChange is set. Reflect, handed to the
// state_mirror family, starts the fade, and OnUpdate moves on to kGone when it is over.
enum State { kShown = 1, kVanishing, kGone };

void Reflect(LevelObject& pObj) {
  // Only kShown passes, so a flag that stays set can't restart the fade.
  if (pObj.state != kShown || !cm::GetGlobalBoolIndirect(pObj, "SceneChange")) return;
  pObj.opacity.Start(0, 0, QvMaterializeTime / 2.0);
  pObj.state = kVanishing;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kVanishing && !IsFading(pObj)) pObj.state = kGone;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.OnInit = EnterState<kShown>;
  pTable.OnUpdate = OnUpdate;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s01_sc06_scr_hinge
