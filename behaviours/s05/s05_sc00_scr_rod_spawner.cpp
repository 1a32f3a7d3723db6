// The rod at the entrance. It cannot be taken, but comes into the bar by itself once a spell has freed it.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s05_sc00_scr_rod_spawner {
namespace {

// The comparison is strict: at 600 seconds the first text still shows, at 601 the second can.
constexpr int kSecondsBeforeHint = 600;

void OnInit(LevelObject& pObj) {
  pObj.state = spawner::kWaiting;
  cm::SetGlobalValIndirect(pObj, "ExistanceFlag", true);
}

void OnLevelExit(LevelObject& pObj) { pObj.data.Set("LevelExitedOnce", true); }

// Nothing changes if the spawn fails: the state stays kWaiting and the next update tries again. On
// success the state leaves kWaiting, so a flag that stays set gives no second rod.
void GiveRod(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Retire("QV_S05_SC0_HINT1");
  pObj.Hints().Add({"QV_S05_SC1_HINT1", 1, {"sc00_inv_rod", 0}, {"sc01_scr_stone", 0}});
  pObj.state = spawner::kFadingAway;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  cm::SetGlobalValIndirect(pObj, "ExistanceFlag", false);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == spawner::kWaiting && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) GiveRod(pObj);
  spawner::OnUpdate(pObj);
}

// The second text needs casual mode, an earlier exit from the level and enough time on the clock,
// so a first visit shows the first text however long it lasts.
void Describe(LevelObject& pObj) {
  if (IsCasualMode(pObj) && pObj.data.Bool("LevelExitedOnce") && pObj.Stage().ClockSeconds() > kSecondsBeforeHint) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Describe>;
}

}  // namespace qv::s05_sc00_scr_rod_spawner
