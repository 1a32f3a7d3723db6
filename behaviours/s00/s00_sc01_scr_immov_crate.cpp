// The stack of crates in the entry room, and the trapdoor under it. The player pushes the top crate off, pries the lid
// open, and unlocks and opens the trapdoor. Four of the tutorial's balloons are the crate's.
//
// Hint ids with the letter O ("QV_SOO_") and with zeros ("QV_S00_") are different hints.

#include "behaviours/common/common.h"
#include "behaviours/families/music.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc01_scr_immov_crate {
namespace {

// The order matters. Up to kUnlocked, even numbers are rests and odd ones are the fades between
// them. Move goes on with ++, for example from kStacked (0) to kFirstPush (1), and comparisons
// such as "below kLidShut" rely on the order too.
enum State {
  kStacked,
  kFirstPush,
  kHalfMoved,
  kSecondPush,
  kLidShut,
  kLidOpening,
  kLocked,
  kUnlocking,
  kUnlocked,
  kOpen
};
enum Polygon { kLid, kTopCrate, kHalfMovedCrate, kLock, kTrapdoor, kWayDown };

// What the crate's part of the tutorial waits for. Saves hold these numbers.
enum Step { kAwaitFirstHelp, kAwaitPush, kAwaitLidClick, kAwaitPickup, kAwaitLockClick, kFinished };

// Only the first two fields are kept in the object's data. OnLevelLoad starts the count at 0 and
// forgets an early click. The count serves two waits in turn: the one before the first balloon is
// allowed, and the 15 ticks after that.
struct Help {
  int aHelpShown = kAwaitFirstHelp;
  bool aFirstMouseOverAllow = false;
  int aCount = 0;
  bool aClickedEarly = false;  // before the room's first balloon

  friend bool operator==(const Help&, const Help&) = default;
};

constexpr std::string_view kCrate = "Sc1_scr_immov_crate";

bool IsAt(const LevelObject& pObj, Step pStep) { return Working<Help>(pObj).aHelpShown == pStep; }

void GoTo(LevelObject& pObj, Step pStep) {
  Working<Help>(pObj).aHelpShown = pStep;
  pObj.data.Set("aHelpShown", pStep);
}

// The count goes back to 0 because Teach uses it next for the 15 ticks before the balloon.
void AllowFirstHelp(LevelObject& pObj) {
  Working<Help>(pObj).aCount = 0;
  Working<Help>(pObj).aFirstMouseOverAllow = true;
  pObj.data.Set("aFirstMouseOverAllow", true);
}

void OnInit(LevelObject& pObj) {
  Working<Help>(pObj) = {};
  pObj.Hints().Add({"QV_S00_SC0_HINT00", 0, {kCrate, kTopCrate}});
}

void OnLevelLoad(LevelObject& pObj) {
  Working<Help>(pObj) = {.aHelpShown = pObj.data.Int("aHelpShown"),
                         .aFirstMouseOverAllow = pObj.data.Bool("aFirstMouseOverAllow")};
}

// At most one branch acts in a tick, and the order is that of the tutorial. The last branch is
// reached only when PolyActive is set, that is, after the lid has been made clickable.
void Teach(LevelObject& pObj) {
  Help& help = Working<Help>(pObj);
  if (!help.aFirstMouseOverAllow) {
    if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) return;
    ++help.aCount;
    // An untouched crate gets its balloon on tick 415: 400 to be allowed and 15 more. After an
    // early click on tick 20, it is allowed on tick 50 and the balloon comes on tick 65.
    if (help.aCount >= 400 || (help.aClickedEarly && help.aCount >= s00::kFirstHelpWait)) AllowFirstHelp(pObj);
  } else if (help.aHelpShown == kAwaitFirstHelp) {
    if (++help.aCount < 15) return;
    help.aCount = 0;
    GoTo(pObj, kAwaitPush);
    s00::ShowHelpAt(pObj, "QV_S00_SC1_HELP2", {835, 350});
  } else if (!pObj.data.Bool("PolyActive")) {
    if (cm::GetGlobalIntIndirect(pObj, "SetFlag1") != s00::kLidUncovered) return;
    // Makes this happen once, so that the polygon is not enabled again after PryLidOpen has turned
    // it off.
    pObj.data.Set("PolyActive", true);
    pObj.polygons.Enable(kLid);
  } else if (help.aHelpShown == kAwaitPickup && pObj.Stage().HeldObject() != nullptr) {
    GoTo(pObj, kAwaitLockClick);
    s00::ShowHelpAt(pObj, "QV_S00_SC1_HELP6", {903, 508});
  }
}

void OnUpdate(LevelObject& pObj) {
  Teach(pObj);
  // PryLidOpen sets discovered for the dust, and it is taken back here when the lid has finished
  // opening. kOpen is left out because no state follows it.
  if (pObj.state < kOpen && AdvanceAfterFade(pObj) && pObj.state == kLocked) pObj.discovered = false;
}

// The step guards the count: the first click raises the flag from kLidUncovered (1) to kLidTried
// (2) and leaves kAwaitLidClick, so later clicks only show the text. A third increase would fail
// the crowbar's test for equality.
void TouchLid(LevelObject& pObj) {
  if (!IsAt(pObj, kAwaitLidClick)) return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  GoTo(pObj, kAwaitPickup);
  cm::AddGlobalIntIndirect(pObj, "SetFlag1", 1);  // frees the crowbar
  s00::ShowHelpAt(pObj, "QV_S00_SC1_HELP3", {892, 478});
}

// The bare click on the lock ends the crate's tutorial. Before its step, and after it, the lock
// only shows its text.
void TouchLock(LevelObject& pObj) {
  if (!IsAt(pObj, kAwaitLockClick)) return cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  pObj.Hints().Retire("QV_SOO_SC0_HINT00");
  GoTo(pObj, kFinished);
  cm::SetGlobalValIndirect(pObj, "SetFlag2", true);  // wakes the room's exits
  s00::ShowHelpAt(pObj, "QV_S00_SC1_HELP7", {875, 594});
}

// A push, or the opening of the trapdoor. Opened while it still unlocks, the trapdoor rests in kUnlocked, open all the
// same.
void Move(LevelObject& pObj, int pPolyNum) {
  // The next polygon is enabled at the start of a push, so a second click can arrive during the
  // fade. It would raise the state once more and cut the push short.
  if (pObj.state == kFirstPush || pObj.state == kSecondPush) return;
  const bool isPush = pPolyNum != kTrapdoor;
  if (pPolyNum == kHalfMovedCrate) {
    pObj.Hints().Add({"QV_S00_SC1_HINT1", 0, {kCrate, kLid}});
    pObj.Hints().Retire("QV_SOO_SC0_HINT01");
  }
  // Only the first push finds this step; from then on the tutorial waits for a click on the lid.
  if (IsAt(pObj, kAwaitPush)) GoTo(pObj, kAwaitLidClick);
  if (isPush) cm::AddGlobalIntIndirect(pObj, "TopCrateMoved", 1);
  // From a rest this enters the next fade: kHalfMoved (2) becomes kSecondPush (3). For the
  // trapdoor, kUnlocked (8) becomes kOpen (9).
  ++pObj.state;
  pObj.polygons.Disable(pPolyNum);

  if (pPolyNum == kTopCrate) {
    pObj.polygons.Enable(kHalfMovedCrate);
    pObj.Hints().Add({"QV_SOO_SC0_HINT01", 0, {kCrate, kHalfMovedCrate}});
    pObj.Hints().Retire("QV_S00_SC0_HINT00");
  } else if (pPolyNum == kTrapdoor) {
    pObj.polygons.Enable(kWayDown);
    pObj.Hints().Retire("QV_S00_SC1_HINT03");
  }
  FadeToNextCell(pObj);

  if (isPush) {
    PlaySample(pObj, "QvSFX_s0_sc1_CrateMove");
  } else {
    PlaySample(pObj, "QvSFX_s0_sc0_Trapdoor_Opens");
    AddExitMarker(pObj, {3, "S00_SC1_EXIT_03", "down", kTrapdoor});
  }
}

void ClimbDown(LevelObject& pObj) {
  // The flag chooses which of two levels is entered, 2 when it is set and 1 when not. The choice
  // is made before CompleteLevel is called.
  cm::SetNextLevel(pObj, cm::GetGlobalBoolIndirect(pObj, "RoomLighted") ? 2 : 1);
  cm::CompleteLevel(pObj, 1);
  PlaySample(pObj, kFootstepsFloor);
  pObj.Effect().Stop();
}

// Until the first balloon has been shown, each bare click is taken and nothing moves, so the crate
// cannot be pushed ahead of the tutorial.
bool Touch(LevelObject& pObj, int pPolyNum) {
  if (IsAt(pObj, kAwaitFirstHelp)) {
    // The count runs in step with the room's wait for its first balloon. A click before that balloon waits for it,
    // which would otherwise take the place of the crate's.
    Help& help = Working<Help>(pObj);
    if (help.aFirstMouseOverAllow || help.aCount >= s00::kFirstHelpWait) {
      AllowFirstHelp(pObj);
    } else {
      help.aClickedEarly = true;
    }
    cm::SetGlobalValIndirect(pObj, "GlobalHelpFlag1", true);
    return true;
  }
  switch (pPolyNum) {
    case kLid:
      TouchLid(pObj);
      return true;
    case kLock:
      TouchLock(pObj);
      return true;
    case kTopCrate:
    case kHalfMovedCrate:
    case kTrapdoor:
      Move(pObj, pPolyNum);
      return true;
    case kWayDown:
      ClimbDown(pObj);
      return true;
    default:
      return false;
  }
}

// The lock's polygon replaces the lid's at once, while the state reaches kLocked only when the
// fade is over. Until then the key is refused.
void PryLidOpen(LevelObject& pObj, LevelObject& pCrowbar) {
  pObj.state = kLidOpening;
  pObj.Hints().Retire("QV_SOO_SC0_HINT02");
  FadeToNextCell(pObj);
  pObj.polygons.Disable(kLid);
  pObj.polygons.Enable(kLock);
  UseOn(pCrowbar, pObj);
  ReleaseHeld(pObj);

  pObj.Stage().Messages().ShowImportant(OwnText(pObj, "InfoStr4"));
  pObj.Stage().Messages().RemoveBalloon();
  PlaySample(pObj, "QvSFX_s0_sc0_Trapdoor_Opens");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  // TouchLock retires this one, when the player clicks the lock with an empty hand.
  pObj.Hints().Add({"QV_SOO_SC0_HINT00", 0, {kCrate, kLock}});
  music::PlayUnlessPlaying(pObj, "Mystery1");
  pObj.discovered = true;
  pObj.Effect().Start("s00_sc0_crate_dust");
}

// The crowbar works on the lid in kLidShut alone. On the lid in an earlier state it gets an
// explanation, and anywhere else the usual refusal; in both cases it is released.
void TryCrowbar(LevelObject& pObj, LevelObject& pCrowbar, int pPolyNum) {
  if (pPolyNum == kLid && pObj.state == kLidShut) {
    PryLidOpen(pObj, pCrowbar);
  } else if (pPolyNum == kLid && pObj.state < kLidShut) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
    ReleaseHeld(pObj);
    PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  } else {
    RefuseAndRelease(pObj);
  }
}

void Unlock(LevelObject& pObj, LevelObject& pKey, int pPolyNum) {
  pObj.state = kUnlocking;
  FadeToNextCell(pObj);
  // Clicks go from the lock (3) to the trapdoor (4), which may thus be opened before the fade is
  // over.
  pObj.polygons.PassOn(pPolyNum);
  pObj.Hints().Add({"QV_S00_SC1_HINT03", 0, {kCrate, kLock}});
  UseOn(pKey, pObj);
  PlaySample(pObj, "QvSFX_s0_sc0_Trapdoor_Unlocked");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) return Touch(pObj, pPolyNum);
  if (pName == pObj.data.String("CrowBar")) {
    TryCrowbar(pObj, *pActorObj, pPolyNum);
    return true;
  }
  // In any other state the key falls through to the refusal below.
  if (pName == pObj.data.String("TrapdoorKey") && pObj.state == kLocked) {
    Unlock(pObj, *pActorObj, pPolyNum);
    return true;
  }
  if (pPolyNum != kWayDown) return Refuse(pObj);
  // Over the way down, a held object is sent back instead of refused.
  return SendBack(pObj);
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kWayDown && pName.empty(), "CURSOR_DOWN");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnDraw = DrawCurrentCell;
  pTable.OnMoused = DoNothing;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kWayDown>;
}

}  // namespace qv::s00_sc01_scr_immov_crate
