// The lever in the chamber. With its handle on and clamped, and the motor running, it sends the lift down to the hall.

#include "behaviours/common/common.h"
#include "behaviours/s00/lift.h"

namespace qv::s00_sc03_lever {
namespace {

enum State { kNoHandle, kFittingHandle, kHandleOn, kClamping, kClamped, kPulling, kPulled, kCarAway };

constexpr int kHandle = 1;  // polygon

bool HasPower(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "LiftHasPower"); }

bool IsCarComingUp(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "LiftComeUp"); }

void SpringBack(LevelObject& pObj) {
  pObj.state = kClamping;
  pObj.polygons.Enable(kHandle);
  FadeToPreviousCell(pObj);
}

// A load while the car arrives is an entry too, and must not step the lever back again.
void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kCarAway && IsCarComingUp(pObj)) SpringBack(pObj);
}

void SendCarDown(LevelObject& pObj) {
  pObj.state = kCarAway;
  cm::SetGlobalValIndirect(pObj, "DisableExits", true);  // the power may have come on since the pull
  s00::lift::StartRide(pObj, "LiftGoDown");
  pObj.Hints().Retire("QV_S00_SC3_HINT_HANDLE");
}

void FindNoPower(LevelObject& pObj) {
  ShowByMode(pObj, {"InfoStr2", "InfoTime2"}, {"InfoStr3", "InfoTime3"});
  SpringBack(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state < kPulled) {
    AdvanceAfterFade(pObj);
  } else if (pObj.state == kPulled && HasPower(pObj)) {
    SendCarDown(pObj);
  } else if (pObj.state == kPulled) {
    FindNoPower(pObj);
  }
}

void FitHandle(LevelObject& pObj, LevelObject& pHandle, int pPolyNum) {
  pObj.polygons.PassOn(pPolyNum);
  ++pObj.state;
  FadeToNextCell(pObj);
  if (HasPower(pObj)) pObj.Hints().Add({"QV_S00_SC3_HINT_HANDLE", 3, {"Sc3_Scr_Lever", kHandle}});
  pObj.data.Set("KeyObject1HintShown", true);
  UseOn(pHandle, pObj);
}

void Clamp(LevelObject& pObj) {
  pObj.state = kClamping;
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s0_sc3_clampdown");
}

void Pull(LevelObject& pObj, int pPolyNum) {
  pObj.state = kPulling;
  pObj.polygons.Disable(pPolyNum);
  if (HasPower(pObj)) cm::SetGlobalValIndirect(pObj, "DisableExits", true);
  FadeToNextCell(pObj);
  s00::lift::AnnouncePull(pObj);
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kNoHandle) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kHandleOn) {
    Clamp(pObj);
  } else if (pObj.state == kClamped && !IsCarComingUp(pObj)) {  // its arrival would open the exits in mid-ride
    Pull(pObj, pPolyNum);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  FitHandle(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kNoHandle>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s00_sc03_lever
