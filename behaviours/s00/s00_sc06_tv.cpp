// The television in the hall. With both plugs in, in either order, and the mains repaired, switching it on ends the
// stage.

#include "behaviours/common/common.h"
#include "behaviours/families/stage_end.h"

namespace qv::s00_sc06_tv {
namespace {

// Takes two plugs in either order, then flickers until it is switched on. The states keep the
// order: first plug first runs 1, 2, 3, 4, second plug first runs 5, 6, 7, 8. Odd values up to 7
// are fades, which OnUpdate advances by one, so the numbering must stay. With power, both ends
// lead to kFlickering, and a click there sets kSwitchedOn, from which the next update ends the
// stage.
enum State {
  kUnplugged = 0,
  kFirstGoingIn = 1,
  kFirstIn = 2,
  kSecondFollowing = 3,
  kFirstThenSecond = 4,
  kSecondGoingIn = 5,
  kSecondIn = 6,
  kFirstFollowing = 7,
  kSecondThenFirst = 8,
  kFlickering = 10,
  kSwitchedOn = 21,
  kStageEnded = 22,
};
enum Polygon { kFirstSocket, kSecondSocket, kDeadSet, kPluggedSet };
enum Cell { kFirstPlugCell = 1, kSecondPlugCell, kBothPlugsCell, kFlickerCell, kOtherFlickerCell };

bool HasPower(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "TvHasPower"); }

bool IsPluggedIn(const LevelObject& pObj) { return pObj.state == kFirstThenSecond || pObj.state == kSecondThenFirst; }

// The cell for the plug that completes the pair. With power it goes straight to the flicker,
// without the unlit cell between.
int PluggedInCell(const LevelObject& pObj) { return HasPower(pObj) ? kFlickerCell : kBothPlugsCell; }

// The power came on while the player was away.
void OnLevelLoad(LevelObject& pObj) {
  // The cell with both plugs and no power is the one to correct here; the flicker cells are
  // already right.
  if (pObj.cell != kBothPlugsCell || !HasPower(pObj)) return;
  pObj.cell = kFlickerCell;
  pObj.state = kFlickering;
}

void EndStage(LevelObject& pObj) {
  // Set first, so that later updates no longer match kSwitchedOn and the awards are not given
  // twice.
  pObj.state = kStageEnded;
  stage_end::StoreCutScene(pObj);
  cm::SetNextLevel(pObj, 1);
  pObj.Hints().Retire("QV_S00_SC6_HINT00");
  cm::CompleteLevel(pObj, 1);
  stage_end::PlayFanfare(pObj);
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().Award("QV_ACHIEVEMENT_13", 100);
  pObj.Achievements().CheckNoBrainer();
}

void OnUpdate(LevelObject& pObj) {
  if (IsPluggedIn(pObj)) {
    if (HasPower(pObj)) pObj.state = kFlickering;
  } else if (pObj.state < kFlickering) {
    // Runs on the one update in which the second plug's fade ends. A single plug also advances,
    // but leaves kDeadSet as it is.
    if (AdvanceAfterFade(pObj) && IsPluggedIn(pObj)) pObj.polygons.PassOn(kDeadSet);
  } else if (pObj.state == kFlickering && !IsFading(pObj)) {
    // Each finished fade starts the next, between cells 4 and 5. From cell 3, when power has just
    // come on, the first goes to 4.
    FadeToCell(pObj, pObj.cell == kFlickerCell ? kOtherFlickerCell : kFlickerCell, QvFadeAnotherTimeReallyShort);
  } else if (pObj.state == kSwitchedOn) {
    EndStage(pObj);
  }
}

void TrySwitch(LevelObject& pObj) {
  if (!HasPower(pObj)) return cm::GetShowInfo(pObj, "InfoStr7", "InfoTime7");
  // Only marks the switching; EndStage runs from OnUpdate. With the polygons off, no further click
  // can come in between.
  pObj.state = kSwitchedOn;
  pObj.polygons.DisableAll();
  PlaySample(pObj, "QvSFX_s0_sc3_switch_flipped");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kFirstSocket) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pPolyNum == kSecondSocket) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pObj.state == kFirstIn) {
    // Only the first plug alone has a text here. With just the second in, the click passes without
    // one.
    cm::GetShowInfo(pObj, "InfoStr6", "InfoTime6");
  } else if (IsPluggedIn(pObj) || pObj.state == kFlickering) {
    TrySwitch(pObj);
  }
}

// The common refusal follows the television's own text.
bool RefusePlug(LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey) {
  cm::GetShowInfo(pObj, pTextKey, pTimeKey);
  return Refuse(pObj);
}

bool TryFirstPlug(LevelObject& pObj, LevelObject& pPlug, int pPolyNum) {
  // The wrong socket is tested before the state, so its text wins even when a fade is still
  // running.
  if (pPolyNum == kSecondSocket) return RefusePlug(pObj, "InfoStr4", "InfoTime4");
  // The first plug fits into an empty set or beside the second. Fades and states in which it is
  // already in are refused.
  if (pObj.state != kUnplugged && pObj.state != kSecondIn) return RefusePlug(pObj, "InfoStr3", "InfoTime3");

  // Must be read before the state changes, as both the new state and the cell depend on it.
  // Without power, the first plug leads to cell 1 when alone and to 3 when it follows the second.
  const bool alone = pObj.state == kUnplugged;
  pObj.polygons.Disable(kFirstSocket);
  pObj.state = alone ? kFirstGoingIn : kFirstFollowing;
  FadeToCell(pObj, alone ? kFirstPlugCell : PluggedInCell(pObj));
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.Hints().Retire("QV_S00_SC6_HINT4");
  UseOn(pPlug, pObj);
  return true;
}

bool TrySecondPlug(LevelObject& pObj, LevelObject& pPlug, int pPolyNum) {
  if (pPolyNum == kFirstSocket) return RefusePlug(pObj, "InfoStr5", "InfoTime5");
  // Mirrors TryFirstPlug: the second plug may start or follow the first, but not interrupt a fade.
  if (pObj.state != kUnplugged && pObj.state != kFirstIn) return RefusePlug(pObj, "InfoStr3", "InfoTime3");

  const bool alone = pObj.state == kUnplugged;
  pObj.polygons.Disable(kSecondSocket);
  pObj.state = alone ? kSecondGoingIn : kSecondFollowing;
  FadeToCell(pObj, alone ? kSecondPlugCell : PluggedInCell(pObj));
  UseOn(pPlug, pObj);
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
    return true;
  }
  if (pName == pObj.data.String("KeyObject1")) return TryFirstPlug(pObj, *pActorObj, pPolyNum);
  if (pName == pObj.data.String("KeyObject2")) return TrySecondPlug(pObj, *pActorObj, pPolyNum);
  return Refuse(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kUnplugged>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kDeadSet>;
}

}  // namespace qv::s00_sc06_tv
