// The bedroom's vault, which holds the clue to the bookshelf. Its dial lacks a part, and the part only holds when it is
// wrapped in paper.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s06/eased_start.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc01_scr_vault {
namespace {

// Leads from the empty socket along one of two paths. A bare part goes in (1), sits loose for a
// while (2), falls out (3) and brings the state back to 0. A wrapped part goes in (5) and makes
// the dial ready (6), after which the flag under "VaultOpening" swings the vault open (7, 8).
// FitPart chooses the path, OnUpdate watches the timer, the flag and the fades, and EndFade picks
// the state that follows a finished fade.
enum State {
  kEmptySocket = 0,
  kBareGoingIn = 1,
  kLoose = 2,
  kFallingOut = 3,
  kWrappedGoingIn = 5,
  kDialReady = 6,
  kOpening = 7,
  kOpen = 8,
};
enum Polygon { kSocket, kDial, kContent };

constexpr int kPartCell = 1;
constexpr int kLooseTime = 100;
constexpr s06::EasedStart kRevolve{.panelKey = "InitialRevolve",
                                   .easyKey = "InitialRevolve1",
                                   .normalKey = "InitialRevolve2",
                                   .leastKey = "LeastRevolve",
                                   .step = 2};

bool IsPartWrapped(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "PartWrapped"); }

void ChooseImage(LevelObject& pObj) {
  // OnLevelLoad runs this too, so the picture follows the mode in force at each visit.
  pObj.smallImage = pObj.bigImage = pObj.data.String(IsCasualMode(pObj) ? "Image_Name_Easy" : "Image_Name_Hard");
}

void OnInit(LevelObject& pObj) {
  pObj.state = kEmptySocket;
  ChooseImage(pObj);
}

void DropPart(LevelObject& pObj) {
  pObj.state = kFallingOut;
  FadeToPreviousCell(pObj);
  // The bedroom's part spawner takes a flag under the same key and lets the part appear again,
  // which makes another try possible.
  cm::SetGlobalValIndirect(pObj, "VaultPartFalls", true);
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2", kEventDisplayMode);
}

void SwingOpen(LevelObject& pObj) {
  pObj.state = kOpening;
  pObj.Achievements().CheckGotThemAll(pObj);
  cm::NextCellMulti(pObj);
  pObj.polygons.DisableAll();
  PlaySample(pObj, "QvSFX_s0_sc3_chest_open");
}

// OnUpdate also comes here while the vault rests in kEmptySocket or kOpen. No branch matches those
// states, so nothing happens.
void EndFade(LevelObject& pObj) {
  if (pObj.state == kBareGoingIn) {
    pObj.state = kLoose;
    // The loose time counts from the end of the fade, and the part drops once the counter has
    // passed 100.
    pObj.tickCounter = 0;
  } else if (pObj.state == kFallingOut) {
    pObj.state = kEmptySocket;
    // FitPart disabled all polygons. Here the socket is empty again and both come back, while a
    // wrapped part stays in and only the dial does.
    pObj.polygons.Enable(kSocket);
    pObj.polygons.Enable(kDial);
  } else if (pObj.state == kWrappedGoingIn) {
    pObj.state = kDialReady;
    pObj.polygons.Enable(kDial);
  } else if (pObj.state == kOpening && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kContent);
  }
}

void OnUpdate(LevelObject& pObj) {
  // Wrapping the part makes its hint due again. The state test ends this once the wrapped part
  // goes in, or the line would undo the true that FitPart sets.
  if (pObj.state < kWrappedGoingIn && IsPartWrapped(pObj)) pObj.data.Set("KeyObject1HintShown", false);
  if (pObj.state == kLoose) {
    if (pObj.tickCounter > kLooseTime) DropPart(pObj);
  } else if (pObj.state == kDialReady) {
    if (cm::GetGlobalBoolIndirect(pObj, "VaultOpening")) SwingOpen(pObj);
  } else if (!IsFading(pObj)) {
    EndFade(pObj);
  }
}

void OpenDial(LevelObject& pObj) {
  kRevolve.Choose(pObj);
  pObj.Panels().OpenVaultDial(pObj, pObj.data.String("VaultOpening"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void TakeClue(LevelObject& pObj) {
  // On failure the clue stays in place, and neither the hint nor the flag is touched.
  if (!SpawnHere(pObj, "SpawnObject1")) return;
  pObj.Hints().Retire("QV_S06_SC1_HINT3");
  cm::SetGlobalValIndirect(pObj, "PuzzleHintsTaken", true);
  ShowEmptied(pObj);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kEmptySocket) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kDialReady) {
    OpenDial(pObj);
  } else if (pObj.state == kOpen) {
    TakeClue(pObj);
  }
}

void FitPart(LevelObject& pObj, LevelObject& pPart) {
  UseOn(pPart, pObj);
  // No click can reach the vault until EndFade enables a polygon again.
  pObj.polygons.DisableAll();
  FadeToCell(pObj, kPartCell);
  if (!IsPartWrapped(pObj)) {
    pObj.state = kBareGoingIn;
    return;
  }
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.state = kWrappedGoingIn;
  cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  cm::SetGlobalValIndirect(pObj, "VaultShown", true);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  FitPart(pObj, *pActorObj);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kContent) return CursorIf(pName.empty(), "CURSOR_GRAB");
  return CursorIf(pObj.state == kDialReady && pName.empty(), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = ChooseImage;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnMoused = DoNothing;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s06_sc01_scr_vault
