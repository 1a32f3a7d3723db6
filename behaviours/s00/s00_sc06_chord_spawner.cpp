// The television's cord, behind the hall's curtain. Once the power is on it draws the casual player's eye.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s00_sc06_chord_spawner {
namespace {

constexpr cm::TimedSparkle kSparkle{.firstWait = 120, .interval = 60, .system = "s0_sc06_power_chord_hint"};

void OnInit(LevelObject& pObj) {
  pObj.state = spawner::kWaiting;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

// As a two-state spawner it keeps waiting once the cord is taken, with its polygons off.
bool HoldsCord(const LevelObject& pObj) { return pObj.state == spawner::kWaiting && pObj.polygons.FirstActive() >= 0; }

void OnUpdate(LevelObject& pObj) {
  if (HoldsCord(pObj)) cm::HintSparkle(pObj, cm::GetGlobalBoolIndirect(pObj, "TvHasPower"), kSparkle);
  spawner::OnUpdate(pObj);
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  pObj.Hints().Retire("QV_S00_SC6_HINT3");
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s00_sc06_chord_spawner
