// The rune in the open portal. It burns and hums until the player receives its element, which ends the stage.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/families/stage_end.h"

namespace qv::s05_sc01_scr_planar_storage_effect {
namespace {

enum State { kWaiting, kBurning, kReceiving, kEnded };

constexpr LevelLoop kHum{.sample = "QvSFX_s3_sc7_fire_rune_hum", .handleKey = "RuneSoundId"};

// The hum lasts only while the level is shown: OnLevelExit stops it, and this starts it again if
// the rune still burns.
void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kBurning) kHum.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  if (pObj.state == kBurning) kHum.Stop(pObj);
}

void Kindle(LevelObject& pObj) {
  pObj.state = kBurning;
  pObj.discovered = true;
  effect_object::SpawnParticleSystem(pObj);
  kHum.Start(pObj);
}

// The burning system has to stop before the new one starts, since OnUpdate takes the end of the
// running effect as the end of the receiving.
void Receive(LevelObject& pObj) {
  pObj.state = kReceiving;
  pObj.Effect().Stop();
  pObj.Effect().Start("s05_sc01_air_receive");
  PlaySample(pObj, "QvSFX_gen_ObjectUsedMagic");
  kHum.Stop(pObj);
}

void EndStage(LevelObject& pObj) {
  pObj.state = kEnded;
  pObj.discovered = false;
  pObj.done = true;
  stage_end::StoreCutScene(pObj);
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().CheckNoBrainer();
  cm::LoadNextLevel(pObj, 1);
  stage_end::PlayFanfare(pObj);
}

// Makes at most one step per call. After Receive, the effect is first looked at on a later update,
// and EndStage follows when it has run out. No branch matches kEnded, so the stage is ended once.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kWaiting && cm::GetGlobalBoolIndirect(pObj, "StartParticleSystem")) {
    Kindle(pObj);
  } else if (pObj.state == kBurning && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    Receive(pObj);
  } else if (pObj.state == kReceiving && !pObj.Effect().IsRunning()) {
    EndStage(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kWaiting>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s05_sc01_scr_planar_storage_effect
