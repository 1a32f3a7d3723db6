// A lever of the second passage. A pull hands its bars one move each through the counter behind "SetFlag1", and locks
// all levers until those moves are made.
//
// "SetFlag2" is two things: its string names the lock that the levers share, and its boolean says that this lever
// holds it.

#include "behaviours/common/common.h"

namespace qv::s06_sc05_scr_lever {
namespace {

enum State { kHidden, kAppearing, kAtRest, kGoingOver, kGoingBack };

bool IsLocked(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "SetFlag2"); }

void HoldLock(LevelObject& pObj, bool pHold) {
  cm::SetGlobalValIndirect(pObj, "SetFlag2", pHold);
  pObj.data.Set("SetFlag2", pHold);
}

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.cell = 0;
}

// It may appear while another lever's bars are moving.
void Stand(LevelObject& pObj) {
  pObj.state = kAtRest;
  pObj.polygons.Set(0, !IsLocked(pObj));
  pObj.drawMode = DrawMode::kFrontFadeMulti;
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kHidden && pObj.data.Bool("ShowInitially")) Stand(pObj);
}

void Appear(LevelObject& pObj) {
  pObj.state = kAppearing;
  FadeIn(pObj, QvFadeAnotherTimeShort);
  cm::AddGlobalIntIndirect(pObj, "SetShowFlag", 1);
}

void Rest(LevelObject& pObj) {
  pObj.polygons.Set(0, !IsLocked(pObj));
  if (pObj.data.Bool("SetFlag2") && cm::GetGlobalIntIndirect(pObj, "SetFlag1") == 0) HoldLock(pObj, false);
}

void EndFade(LevelObject& pObj) {
  if (pObj.state == kAppearing) {
    Stand(pObj);
  } else if (pObj.state == kGoingOver ? cm::EndCellMulti(pObj) : cm::EndCellMultiReverse(pObj)) {
    pObj.state = kAtRest;
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden) {
    if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) Appear(pObj);
  } else if (pObj.state == kAtRest) {
    Rest(pObj);
  } else if (!IsFading(pObj)) {
    EndFade(pObj);
  }
}

void Pull(LevelObject& pObj) {
  if (pObj.cell == 0) {
    pObj.state = kGoingOver;
    cm::NextCellMulti(pObj);
    cm::AddGlobalIntIndirect(pObj, "SetShowFlag", 1);
  } else {
    pObj.state = kGoingBack;
    cm::NextCellMultiReverse(pObj);
    cm::AddGlobalIntIndirect(pObj, "SetShowFlag", -1);
  }
  cm::SetGlobalValIndirect(pObj, "SetFlag1", pObj.data.Int("NoOfBars"));
  HoldLock(pObj, true);
  pObj.polygons.Disable(0);
  PlaySample(pObj, "QvSFX_s0_LeverPulled");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Pull>;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s06_sc05_scr_lever
