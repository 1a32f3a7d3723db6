// The steel almirah before the kitchen door. On a wheel with a bearing it rolls aside and uncovers a pressure plate,
// which opens the hole in the wall.

#include "behaviours/common/common.h"

namespace qv::s04_sc05_scr_almirah_kitchen {
namespace {

// Runs a chain of states in which a click starts a move and OnUpdate ends it, once the fade or the
// run of cells is over. Only the fitting can be undone: a wheel without a bearing goes from
// kOnBareWheel through kLosingWheel back to kBare. StartRun adds one to the state and OnUpdate
// compares states by order, so the order of the enumerators matters. The last step sets the flag
// under WallHoleOpen, the key which the hole in the wall polls.
enum State {
  kBare,
  kFitting,
  kOnBareWheel,
  kLosingWheel,
  kReadyToRoll,
  kRolling,
  kAside,
  kPlateSinking,
  kPlateDown,
  kDone,
};
enum Polygon { kAlmirah, kPlate };
enum Cell { kRolledAside = 3, kPlatePressed = 10 };

bool HasBearing(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "BallBearing"); }

void EndFitting(LevelObject& pObj) {
  pObj.state = kOnBareWheel;
  // The bearing is read when the fade ends. A wheel left in kOnBareWheel does not move on by
  // itself; it must be taken back and fitted again.
  if (!HasBearing(pObj)) return;
  pObj.drawMode = DrawMode::kSeparateImages;
  pObj.state = kReadyToRoll;
}

void OnUpdate(LevelObject& pObj) {
  // Stands before the fading check, so it runs during fades too. The comparison covers kBare up to
  // kRolling.
  if (pObj.state < kAside && HasBearing(pObj)) pObj.data.Set("KeyObjectHintShown", false);
  if (IsFading(pObj)) return;

  if (pObj.state == kFitting) {
    EndFitting(pObj);
  } else if (pObj.state == kLosingWheel) {
    pObj.state = kBare;
  } else if (pObj.state == kRolling && cm::EndCellMulti(pObj)) {
    pObj.state = kAside;
    cm::SetGlobalValIndirect(pObj, "AlmirahMoved", true);
    pObj.polygons.Enable(kPlate);
  } else if (pObj.state == kPlateSinking && cm::EndCellMulti(pObj)) {
    pObj.state = kPlateDown;
  } else if (pObj.state == kPlateDown) {
    pObj.state = kDone;
    cm::SetGlobalValIndirect(pObj, "WallHoleOpen", true);
    pObj.Hints().Retire("QV_S04_SC5_HINT4");
  }
}

void FitWheel(LevelObject& pObj, LevelObject& pWheel) {
  pObj.state = kFitting;
  UseOn(pWheel, pObj);
  FadeIn(pObj, QvFadeAnotherTimeShort);
  if (HasBearing(pObj)) PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void TakeWheelBack(LevelObject& pObj) {
  // If nothing is spawned, the state stays kOnBareWheel and the next click can try again.
  if (!SpawnHere(pObj)) return;
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  FadeOut(pObj, QvFadeAnotherTimeShort);
  pObj.state = kLosingWheel;
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void StartRun(LevelObject& pObj, Polygon pMoving, Cell pLastCell) {
  pObj.data.Set("LastCell", pLastCell);
  // Turns kReadyToRoll into kRolling, and kAside into kPlateSinking.
  ++pObj.state;
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(pMoving);
}

void Roll(LevelObject& pObj) {
  StartRun(pObj, kAlmirah, kRolledAside);
  pObj.Hints().Retire("QV_S04_SC5_HINT4");
  PlaySample(pObj, "QvSFX_s5_sc5_steel_almirah_rolls");
}

void PressPlate(LevelObject& pObj) {
  StartRun(pObj, kPlate, kPlatePressed);
  pObj.Hints().Retire("QV_S04_SC5_HINT5");
  PlaySample(pObj, "QvSFX_s5_sc5_pressure_plate_lowered");
  pObj.Stage().Zoom().ReturnToNormal(20);  // so that the hole is in view when it opens
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (!pName.empty()) {
    // The wheel can be back in hand while its picture still fades, if the player has left the room meanwhile.
    if (pName != pObj.data.String("KeyObject") || pObj.state != kBare) return Refuse(pObj);
    FitWheel(pObj, *pActorObj);
  } else if (pObj.state == kBare) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kOnBareWheel) {
    TakeWheelBack(pObj);
  } else if (pObj.state == kReadyToRoll) {
    Roll(pObj);
  } else if (pObj.state == kAside) {
    PressPlate(pObj);
  } else {
    // A bare hand gets here in kFitting, kLosingWheel, kRolling, kPlateSinking, kPlateDown and
    // kDone.
    return false;
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kBare>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOnBareWheel>;
}

}  // namespace qv::s04_sc05_scr_almirah_kitchen
