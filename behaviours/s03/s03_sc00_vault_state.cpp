// The fountain vault as seen from the path. The first click makes the man speak of it; a while later it is the way into
// its close-up.

#include "behaviours/common/common.h"
#include "behaviours/families/click_forwarder.h"
#include "behaviours/families/door.h"
#include "behaviours/s03/path.h"

namespace qv::s03_sc00_vault_state {
namespace {

// The object moves one way through its states: a bare click in kUnnoticed runs Notice, which
// starts a wait, and OnUpdate ends that wait by moving on to kExit. From then on a bare click goes
// through the door. OnUpdate runs the hint sparkle in the other two states but not during the
// wait. The picture does not follow the state, as the cell comes from a global at level load.
enum State { kUnnoticed, kWaiting, kExit };

constexpr int kWaitTicks = 300;
constexpr cm::TimedSparkle kSparkle{.firstWait = 240, .interval = 60, .system = "s03_sc0_vault_hint"};

void OnInit(LevelObject& pObj) {
  pObj.state = kUnnoticed;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLevelLoad(LevelObject& pObj) { pObj.cell = cm::GetGlobalIntIndirect(pObj, "VaultState"); }

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kWaiting) {
    cm::HintSparkle(pObj, cm::GetGlobalBoolIndirect(pObj, "ShowUnlockFrame"), kSparkle);
  } else if (pObj.tickCounter > kWaitTicks) {
    // With kWaitTicks at 300, a count of 300 still waits and 301 opens the way. Polygon 0, which
    // Notice turned off, comes back on here.
    pObj.state = kExit;
    pObj.polygons.Enable(0);
  }
}

void Notice(LevelObject& pObj) {
  AddExitMarker(pObj, {1, "S03_SC0_ZOOM_VAULT", "zoom", 0});
  click_forwarder::Forward(click_forwarder::Target(pObj, "OriginalObject"), "", nullptr, s03::kVaultTopic);
  pObj.polygons.Disable(0);
  // OnUpdate measures the wait from this reset. Without it a count left over from before the click
  // could end the wait at once.
  pObj.tickCounter = 0;
  pObj.state = kWaiting;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  // This test must come before the branch below, whose else would otherwise let a click during the
  // wait go through the door.
  if (pObj.state == kWaiting) return false;
  if (pObj.state == kUnnoticed) {
    Notice(pObj);
  } else {
    door::GoThrough(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  // The comparison relies on the order of State: it holds for kWaiting and kExit alike.
  return door::OwnCursorIf(pObj, pName.empty() && pObj.state > kUnnoticed);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  return HoverSparkle(pObj.state != kExit && pObj.data.Bool("ShowSparkles"));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s03_sc00_vault_state
