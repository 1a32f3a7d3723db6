// The machine in the hall, whose motor is heard for as long as the player is there.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"

namespace qv::s00_sc07_machine {
namespace {

constexpr LevelLoop kMotor{.sample = "QvSFX_s0_sc6_motor_running", .handleKey = "MotorSoundId"};

void OnLevelLoad(LevelObject& pObj) { kMotor.Start(pObj); }

void OnLevelExit(LevelObject& pObj) { kMotor.Stop(pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnDraw = DrawCurrentCell;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s00_sc07_machine
