// The disciple, who reads outside the house and turns a page now and then. Each of his animations has an image of its
// own.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s02/character.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc00_disciple {
namespace {

namespace character = s02::character;

// Added to the state while a page turns.
constexpr int kPageTurn = 20;

// The state holds two things at once: whether he has met the player, and the page turn on top. A
// met disciple goes from 1 to 21 and back to 1, so the meeting survives the turn.
bool IsTurningPage(const LevelObject& pObj) { return pObj.state >= kPageTurn; }

void OnInit(LevelObject& pObj) {
  pObj.data.Set("DefaultImage", "Sc0_scr_disciple");
  pObj.data.Set("PageTurnImage", "Sc0_scr_disciple_pageturn1");
  pObj.data.Set("PageTurnImageCount", 21);
  pObj.data.Set("LookImage", "Sc0_scr_disciple_look");
  pObj.data.Set("LookImageCount", 6);
  pObj.data.Set("BlinkImage", "Sc0_scr_disciple_blink");
  pObj.data.Set("BlinkImageCount", 2);
}

void Show(LevelObject& pObj, const Key& pImageKey, int pCell) {
  pObj.smallImage = pObj.bigImage = pObj.data.String(pImageKey);
  pObj.cell = pCell;
}

// The cell and the cell count must fit the new image before the pass starts, since the animations
// differ in length.
void Play(LevelObject& pObj, const Key& pImageKey, const Key& pCountKey) {
  Show(pObj, pImageKey, 0);
  pObj.data.Set("NumCyclingCells", pObj.data.Int(pCountKey));
  cell_cycle::StartForwardPass(pObj);
}

void LookUp(LevelObject& pObj) {
  pObj.data.Set("LookUp", true);
  Play(pObj, "LookImage", "LookImageCount");
}

void Address(LevelObject& pObj) {
  if (IsTurningPage(pObj)) {
    // A click during a page turn is only noted. ComeToRest answers it when the page is down, and
    // until then the polygons stay off, so no second click gets in.
    pObj.data.Set("ToTalk", true);
  } else {
    LookUp(pObj);
  }
}

void Speak(LevelObject& pObj) {
  // Blinks will replace both image and cell, so the cell is kept for LookDown to start from.
  pObj.data.Set("LastLookUpFrame", pObj.cell);
  pObj.data.Set("Talking", true);
  if (pObj.state == character::kUnmet) {
    PlaySample(pObj, "QvSFX_gen_CloseLook");
    Converse(pObj, "ShowDialogId_1");
    pObj.state = character::kMet;
  } else {
    Converse(pObj, cm::GetGlobalBoolIndirect(pObj, "ResetHead") ? "ShowDialogId_3" : "ShowDialogId_2");
  }
  character::PlanBlink(pObj);
}

// This works in two rounds. The first clears LookUp and plays the look backwards from the saved
// cell; the second, once that pass has stopped, clears LookDown and makes him clickable again.
void LookDown(LevelObject& pObj) {
  if (cell_cycle::IsRunning(pObj)) return;
  if (pObj.data.Bool("LookUp")) {
    pObj.data.Set("LookUp", false);
    Show(pObj, "LookImage", pObj.data.Int("LastLookUpFrame"));
    pObj.data.Set("NumCyclingCells", pObj.data.Int("LookImageCount"));
    cell_cycle::StartReversePass(pObj);
  } else {
    pObj.data.Set("LookDown", false);
    pObj.polygons.Enable(character::kFigure);
  }
}

void TurnPage(LevelObject& pObj) {
  pObj.data.Set("Timer", 500 + pObj.Game().Random(1, 300));
  pObj.state += kPageTurn;
  pObj.drawMode = DrawMode::kSeparateImages;
  Play(pObj, "PageTurnImage", "PageTurnImageCount");
}

void ComeToRest(LevelObject& pObj) {
  pObj.drawMode = DrawMode::kCyclingCells;
  Show(pObj, "DefaultImage", 0);
  // The page turn must come off the state before LookUp, because Speak compares the state with
  // kUnmet to choose the first dialog.
  if (IsTurningPage(pObj)) pObj.state -= kPageTurn;
  if (!pObj.data.Bool("ToTalk")) return;
  pObj.data.Set("LookDown", false);
  LookUp(pObj);
  pObj.data.Set("ToTalk", false);
}

void Read(LevelObject& pObj) {
  if (cell_cycle::IsRunning(pObj)) return;
  if (cell_cycle::TakeEnd(pObj)) {
    ComeToRest(pObj);
  } else if (!IsTurningPage(pObj) && pObj.tickCounter > pObj.data.Int("Timer")) {
    TurnPage(pObj);
  }
}

// The order of the tests matters, as several flags can be set together. LookUp stays set during
// the talk, so Talking is asked first, or Speak could start again. A blink comes before
// everything, so a dialog that ends in mid-blink lets it finish before he looks down.
void OnUpdate(LevelObject& pObj) {
  if (pObj.data.Bool("EyeBlink")) {
    // A blink is over only when nothing runs and ReverseCycle is clear as well.
    if (!cell_cycle::IsRunning(pObj) && !pObj.data.Bool("ReverseCycle")) pObj.data.Set("EyeBlink", false);
  } else if (pObj.data.Bool("LookDown")) {
    LookDown(pObj);
  } else if (pObj.data.Bool("Talking")) {
    if (character::BeginsBlink(pObj)) Play(pObj, "BlinkImage", "BlinkImageCount");
  } else if (pObj.data.Bool("LookUp")) {
    if (cell_cycle::IsPassOver(pObj)) Speak(pObj);
  } else {
    Read(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  character::Setup<Address>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s02_sc00_disciple
