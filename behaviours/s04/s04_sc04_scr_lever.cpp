// The crank at the side of the house. With its handle on and the lock off, each turn lifts the front door by one
// height. Left alone, it runs back until the door rests on the rod or the ground.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s04/front_door.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc04_scr_lever {
namespace {

namespace front_door = s04::front_door;

// Turns clicks into changes of the front door's shared height. Fitting the key object leads from
// kBareAxle through a fade to kLocked, and OnUpdate moves on to kReady once DoorLockOpen is set.
// From then on the state alternates between kReady and kTurning: WindUp adds one height, RunBack
// takes one away, and the end of the cell cycle makes the crank ready again.
enum State { kBareAxle, kFitting, kLocked, kReady, kTurning };

constexpr int kHoldTime = 200;
constexpr int kLastCell = 12;

// Height gained beyond the rod is lost on entering: a door wound to 4 with the rod at 2 starts at
// 2.
void OnLevelLoad(LevelObject& pObj) { front_door::SetHeight(pObj, front_door::RodHeight(pObj)); }

void RunBack(LevelObject& pObj) {
  front_door::SetHeight(pObj, front_door::Height(pObj) - 1);
  // The reverse pass begins at the last cell, just as the forward pass in WindUp begins at 0.
  pObj.cell = kLastCell;
  cell_cycle::StartReversePass(pObj);
  pObj.state = kTurning;
  PlaySample(pObj, "QvSFX_s4_sc4_Wheel_Loop");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kFitting && !IsFading(pObj)) {
    pObj.state = kLocked;
    pObj.drawMode = DrawMode::kCyclingCells;
    pObj.cell = 0;
    cm::SetGlobalValIndirect(pObj, "LeverPlaced", true);
  } else if (pObj.state == kLocked) {
    if (cm::GetGlobalBoolIndirect(pObj, "DoorLockOpen")) pObj.state = kReady;
  } else if (pObj.state == kTurning) {
    if (!cell_cycle::IsRunning(pObj)) pObj.state = kReady;
  } else if (pObj.state == kReady && pObj.tickCounter > kHoldTime) {
    // The count restarts even when the door holds still, so the next check comes only after the
    // counter has passed kHoldTime again.
    pObj.tickCounter = 0;
    if (front_door::Height(pObj) > 0 && front_door::IsSinking(pObj)) RunBack(pObj);
  }
}

bool WindUp(LevelObject& pObj) {
  if (front_door::Height(pObj) >= front_door::kTopHeight) return false;
  front_door::SetHeight(pObj, front_door::Height(pObj) + 1);
  pObj.state = kTurning;
  pObj.cell = 0;
  cell_cycle::StartForwardPass(pObj);
  PlaySample(pObj, "QvSFX_s4_sc4_Wheel_Loop");
  return true;
}

bool Touch(LevelObject& pObj) {
  if (pObj.state == kReady) return WindUp(pObj);
  // In kFitting and kTurning neither test matches, so the click is taken without any response and
  // cannot change the height in mid-turn.
  if (pObj.state == kBareAxle) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  if (pObj.state == kLocked) RefuseWith(pObj, "InfoStr2", "InfoTime2");
  return true;
}

void FitHandle(LevelObject& pObj, LevelObject& pHandle, int pPolyNum) {
  pObj.data.Set("KeyObjectHintShown", true);
  if (cm::GetGlobalBoolIndirect(pObj, "DoorLockOpen")) {
    pObj.Hints().Add(s04::kAskNeighbourHint);
    cm::SetGlobalValIndirect(pObj, "HintAdded", true);
  }
  UseOn(pHandle, pObj);
  pObj.state = kFitting;
  pObj.polygons.PassOn(pPolyNum);
  cm::SetGlobalValIndirect(pObj, "SetFlag", true);
  FadeIn(pObj, QvFadeAnotherTimeShort);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) return Touch(pObj);
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  if (pObj.state == kBareAxle) {
    FitHandle(pObj, *pActorObj, pPolyNum);
  } else {
    // The handle is already on, or still being fitted, so a second one is turned away.
    RefuseAndRelease(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kBareAxle>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kLocked>;
}

}  // namespace qv::s04_sc04_scr_lever
