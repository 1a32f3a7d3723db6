// The planar storage's portal, as it is seen from the entrance.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"
#include "behaviours/s05/portal.h"

namespace qv::s05_sc00_scr_portal {
namespace {

constexpr s05::Portal kPortal{.open = "s05_sc01_air_rune_outside", .blocked = "s05_sc01_portal_blocked_outside"};

void OnInit(LevelObject& pObj) { pObj.data.Set("DontAutoStopParticleSystem", true); }

void Reflect(LevelObject& pObj) { kPortal.Show(pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.OnInit = OnInit;
}

}  // namespace qv::s05_sc00_scr_portal
