// The golem on the study's stairs. Mended with two objects and turned, it offers an iron rod, and it clears the way
// once the chest has been knocked down.
//
// Its cells come in pairs: each look before the chest's fall, and the same look after it.

#include "behaviours/common/common.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc00_golem {
namespace {

// The states named for an action last as long as a fade, and AdvanceAfterFade moves on to the
// state behind them. Inserting or reordering one changes where the golem ends up. Touch also
// depends on everything before kMended being unfinished.
enum State { kBroken, kTakingFirst, kHalfMended, kTakingSecond, kMended, kTurning, kTurned, kMakingWay, kWayOpen };
enum Polygon { kHandle = 1, kRod = 2, kBack = 3, kStairs = 5, kGrip = 6, kSecondSocket = 7 };

void OnInit(LevelObject& pObj) {
  pObj.state = kBroken;
  pObj.data.Set("DontAutoStopParticleSystem", true);
  pObj.data.Set("HintAlreadyShown", true);
}

// Set at the moment of the knock, so the golem can react while the chest is still falling.
bool IsChestKnockedDown(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01"); }
bool HasChestFallen(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "HasChestFallen"); }

// Two cells on is the next look on the same side of the fall: 2 leads to 4, and 3 to 5.
void FadeToNextLook(LevelObject& pObj) { FadeToCell(pObj, pObj.cell + 2); }

// Swaps the golem's back for the stairs behind it. The state is left at kMakingWay, and
// AdvanceAfterFade takes it to kWayOpen.
void OpenWay(LevelObject& pObj) {
  AddExitMarker(pObj, {1, "S01_SC0_ENTER_LAB", "down", kBack});
  pObj.state = kMakingWay;
  pObj.polygons.Disable(kBack);
  pObj.polygons.Enable(kStairs);
  if (HasChestFallen(pObj)) pObj.data.Set("DontHighlightMe", true);
}

void OnUpdate(LevelObject& pObj) {
  // Even cells belong to the time before the fall. After the knock cell 4 becomes 5, and as 5 is
  // odd the step is not repeated.
  if (pObj.cell % 2 == 0 && IsChestKnockedDown(pObj)) FadeToNextCell(pObj);

  // The chest may be knocked down before or after the golem is turned. Either way OpenWay waits
  // for kTurned, and since it leaves that state it runs once. The branch below enables kBack an
  // update earlier, so OpenWay can switch it off again.
  if (pObj.state == kTurned) {
    if (IsChestKnockedDown(pObj)) OpenWay(pObj);
  } else if (AdvanceAfterFade(pObj) && pObj.state == kTurned) {
    pObj.polygons.Enable(kRod);
    pObj.polygons.Enable(kBack);
  }

  if (pObj.polygons.IsActive(kRod) && cm::GetGlobalBoolIndirect(pObj, "DisablerFlag_01")) pObj.polygons.Disable(kRod);
}

// The second socket is active from now on, even during the fade. OfferSecondObject turns away an
// object that comes too early.
void TakeFirstObject(LevelObject& pObj, LevelObject& pHeld, int pPolyNum) {
  pObj.state = kTakingFirst;
  pObj.polygons.Disable(pPolyNum);
  pObj.polygons.Enable(kSecondSocket);
  FadeToNextLook(pObj);
  pObj.data.Set("KeyObject1HintShown", true);
  UseOn(pHeld, pObj);
}

void OfferSecondObject(LevelObject& pObj, LevelObject& pHeld, int pPolyNum) {
  // Covers a golem that still lacks its first object as well as one whose fade is not over. The
  // object is let go, not used up.
  if (pObj.state != kHalfMended) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
    ReleaseHeld(pObj);
    return;
  }
  // Lets the hint show from here until Turn silences it again.
  pObj.data.Set("HintAlreadyShown", false);
  pObj.state = kTakingSecond;
  pObj.polygons.Disable(pPolyNum);
  pObj.polygons.Enable(kHandle);
  FadeToNextLook(pObj);
  pObj.data.Set("KeyObject2HintShown", true);
  pObj.Hints().Retire("QV_S01_SC0_HINT2");
  UseOn(pHeld, pObj);
}

void Turn(LevelObject& pObj, int pPolyNum) {
  pObj.state = kTurning;
  pObj.polygons.Disable(pPolyNum);
  pObj.data.Set("HintAlreadyShown", true);
  FadeToNextLook(pObj);
  pObj.Effect().Start("s01_sc0_golem_dust");
  // After the fall the rod is no longer needed for the chest, so no hint leads to it.
  if (!HasChestFallen(pObj)) pObj.Hints().Add({"QV_S01_SC0_HINT3", 0, {"sc0_scr_golem", kRod}});
  PlaySample(pObj, "QvSFX_s1_sc0_golem_turned");
}

// Spawning can fail, and then nothing has changed and the rod is still on offer. The state stays
// as it is: switching kRod off is what prevents a second rod, so this works whether or not the way
// is already open.
void GiveRod(LevelObject& pObj, int pX, int pY) {
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject")) return;
  pObj.polygons.Disable(kRod);
  FadeToNextLook(pObj);
  pObj.Hints().Retire("QV_S01_SC0_HINT3");
  if (!HasChestFallen(pObj)) {
    // Names both the rod and the chest it is meant for. Knocking the chest down retires it.
    pObj.Hints().Add({"QV_S01_SC0_HINT4", 0, {"sc0_inv_iron_rod2", 0}, {"sc0_scr_falling_chest", 0}});
  }
  pObj.data.Set("DontHighlightMe", true);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

// Past kMended the polygon decides, because the rod, the back and the stairs can be clicked
// independently of how far the golem has moved.
void Touch(LevelObject& pObj, int pPolyNum, int pX, int pY) {
  if (pObj.state < kMended) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kMended) {
    Turn(pObj, pPolyNum);
  } else if (pPolyNum == kRod) {
    GiveRod(pObj, pX, pY);
  } else if (pPolyNum == kBack) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  } else if (pPolyNum == kStairs) {
    cm::LoadNextLevel(pObj, 1, s01::kFootstepsStairs);
  }
}

// The first object fits a broken golem only, and later falls through to the refusal. The second is
// matched in every state, since OfferSecondObject has its own answer for a wrong moment. Both are
// tested before the stairs, where any other held object is sent back.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum, pX, pY);
  } else if (pObj.state == kBroken && pName == pObj.data.String("KeyObject1")) {
    TakeFirstObject(pObj, *pActorObj, pPolyNum);
  } else if (pName == pObj.data.String("KeyObject2")) {
    OfferSecondObject(pObj, *pActorObj, pPolyNum);
  } else if (pPolyNum == kStairs) {
    return SendBack(pObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view) {
  if (pPolyNum == kRod || pPolyNum == kGrip) return Cursor("CURSOR_GRAB");
  return CursorIf(pPolyNum == kStairs, "CURSOR_DOWN");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc00_golem
