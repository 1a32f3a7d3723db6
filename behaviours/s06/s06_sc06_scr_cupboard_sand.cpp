// The cupboard that holds the sand, behind a puzzle of sliding tiles. Taking the sand ends the stage.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/families/stage_end.h"
#include "behaviours/s06/cupboard.h"
#include "behaviours/s06/eased_start.h"

namespace qv::s06_sc06_scr_cupboard_sand {
namespace {

using namespace s06::cupboard;

// Carries the cupboard from its puzzle to the end of the stage. A click on the risen cupboard
// opens the puzzle, whose flag makes OnUpdate open the doors; a second click takes the sand, and a
// short wait leads to the next level. These states continue the shared cupboard's and must stay
// above them, because MustSink compares by order.
enum Ending { kSandTaken = 5, kStageEnded };

constexpr int kEndingTime = 200;
constexpr s06::EasedStart kSlides{.panelKey = "InitialSlides",
                                  .easyKey = "InitialSlides1",
                                  .normalKey = "InitialSlides2",
                                  .leastKey = "LeastSlides",
                                  .step = 1};

// Once the sand is taken, nothing may keep the stage from ending.
bool MustSink(const LevelObject& pObj) { return pObj.state < kSandTaken && IsDueToSink(pObj); }

void ShowSand(LevelObject& pObj) { pObj.Effect().Start("s06_sc06_scr_sands"); }

void OnInit(LevelObject& pObj) {
  pObj.state = kSunk;
  // The sand's effect is therefore stopped by hand, both when the cupboard sinks and when the sand
  // is taken.
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLevelLoad(LevelObject& pObj) {
  if (MustSink(pObj)) {
    ShowSunk(pObj);
    pObj.Effect().Stop();
    return;
  }
  if (ShowRisenIfDue(pObj) && pObj.state == kOpen) pObj.polygons.Enable(kContent);
  // Brings the sand back on a return to an opened cupboard, and the last test avoids starting an
  // effect that already runs.
  if (IsCodeRight(pObj) && pObj.data.Bool("Open") && !pObj.Effect().IsRunning()) ShowSand(pObj);
}

void EndStage(LevelObject& pObj) {
  // Set first, so that the next update does not load the level again.
  pObj.state = kStageEnded;
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  stage_end::StoreCutScene(pObj);
  cm::LoadNextLevel(pObj, 1);
  stage_end::PlayFanfare(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kRisen && cm::GetGlobalBoolIndirect(pObj, "CupboardOpening")) {
    StartOpening(pObj);
    ShowSand(pObj);
  } else if (pObj.state == kOpening) {
    if (FinishOpening(pObj)) pObj.polygons.Enable(kContent);
  } else if (pObj.state == kSandTaken) {
    // The comparison is strict, so a count of 200 still waits and 201 is the first that ends the
    // stage.
    if (!IsFading(pObj) && pObj.tickCounter > kEndingTime) EndStage(pObj);
  } else {
    Travel(pObj, "UpCell");  // it always comes up shut, and a solved puzzle opens it again
  }
  // Comes after the steps above, so a sinking that is due also stops sand shown in this same
  // update.
  if (MustSink(pObj)) {
    pObj.Effect().Stop();
    StartSinking(pObj);
  }
}

void OpenPuzzle(LevelObject& pObj) {
  pObj.data.Set("EasyMode", IsCasualMode(pObj));
  kSlides.Choose(pObj);
  // Passes the name of the flag, not its value; OnUpdate reads the flag of that name to learn that
  // the doors may open.
  pObj.Panels().OpenFifteen(pObj, pObj.data.String("CupboardOpening"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void TakeSand(LevelObject& pObj) {
  // Without room for the sand nothing else happens, and the cupboard stays open for another try.
  if (!SpawnHere(pObj)) return;
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().CheckGotThemAll(pObj);
  pObj.Achievements().CheckNoBrainer();
  pObj.Achievements().CheckPuzzleMaster();
  pObj.Effect().Stop();
  // Makes the wait in OnUpdate count from the taking.
  pObj.tickCounter = 0;
  // Must precede ShowEmptied, so that the image from before the change is the one stored.
  pObj.data.Set("OldImage", pObj.smallImage);
  ShowEmptied(pObj);
  pObj.state = kSandTaken;
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kRisen) {
    OpenPuzzle(pObj);
  } else if (pObj.state == kOpen) {
    TakeSand(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s06_sc06_scr_cupboard_sand
