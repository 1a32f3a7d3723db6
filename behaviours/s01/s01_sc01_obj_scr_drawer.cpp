// A thing in the drawer, as seen from the laboratory: shown once the drawer is open, and gone once it has been taken.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s01_sc01_obj_scr_drawer {
namespace {

enum State { kUnseen, kShown, kVanishing, kGone };

void Reflect(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "SceneChange1")) return;
  const bool taken = cm::GetGlobalBoolIndirect(pObj, "SceneChange");
  const double opacity = taken ? 0 : 255;
  pObj.opacity.Start(opacity, opacity, QvMaterializeTime / 2.0);
  pObj.state = taken ? kVanishing : kShown;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kVanishing && !IsFading(pObj)) pObj.state = kGone;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s01_sc01_obj_scr_drawer
