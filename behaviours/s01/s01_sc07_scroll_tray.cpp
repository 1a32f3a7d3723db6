// The tray on which a sheet is prepared for writing: paper and ether in either order, then two powders in either order.

#include "behaviours/common/common.h"
#include "behaviours/s01/journal.h"
#include "behaviours/s01/paper_hints.h"
#include "behaviours/s01/recipe.h"

namespace qv::s01_sc07_scroll_tray {
namespace {

namespace recipe = s01::recipe;

// It rests in the even states and takes no click in the odd ones.
enum State {
  // The order carries meaning: each odd state up to kCompleting is followed by the even one it
  // ends in, so kTakingPaper (1) becomes kPaperIn (2) and kSoaking (5) becomes kSoaked (6). A new
  // state must keep this pairing.
  kEmpty,
  kTakingPaper,
  kPaperIn,
  kTakingEther,
  kEtherIn,
  kSoaking,
  kSoaked,
  kTakingPowder,
  kOnePowderIn,
  kCompleting,
  kComplete,
  // This value comes from the recipe and has to be odd, or OnUpdate would never end the emptying.
  kEmptying = recipe::kEmptying
};
enum Cell { kCellPaper = 1, kCellEther, kCellSoaked };
enum Polygon { kTray };

constexpr const recipe::Ingredient& kPaper = recipe::kFirst;
constexpr const recipe::Ingredient& kEther = recipe::kSecond;

// The state tells how many powders are in but not which, so each powder has a key of its own to
// show a repeat.
struct Powder {
  recipe::Ingredient ingredient;
  std::string_view usedKey;
  cm::InfoKeys tooEarly;
};

constexpr Powder kPowderA{recipe::kThird, "KeyObject5Used", {"InfoStr4", "InfoTime4"}};
constexpr Powder kPowderB{recipe::kFourth, "KeyObject7Used", {"InfoStr5", "InfoTime5"}};

// Needed on every reset too, or a powder used for the last sheet would count as a repeat for the
// next.
void ForgetPowders(LevelObject& pObj) {
  pObj.data.Set(kPowderA.usedKey, false);
  pObj.data.Set(kPowderB.usedKey, false);
}

void OnInit(LevelObject& pObj) {
  pObj.state = kEmpty;
  ForgetPowders(pObj);
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state % 2 == 0 || IsFading(pObj)) return;
  // The emptying goes back to kEmpty; any other odd state moves up by one.
  pObj.state = pObj.state == kEmptying ? kEmpty : pObj.state + 1;
  pObj.polygons.Enable(kTray);
}

void ResetPuzzle(LevelObject& pObj, recipe::Burn pBurn) {
  pObj.polygons.Disable(kTray);
  ForgetPowders(pObj);
  recipe::StartEmptying(pObj, pBurn);
}

// Here the contents burn and the held object goes to UseOn, whereas HandBack releases it and
// leaves the tray as it was.
void Spoil(LevelObject& pObj, LevelObject& pHeld, cm::InfoKeys pText) {
  cm::GetShowInfo(pObj, pText.text, pText.time);
  ResetPuzzle(pObj, recipe::Burn::kYes);
  UseOn(pHeld, pObj);
}

void HandBack(LevelObject& pObj, cm::InfoKeys pText) {
  cm::GetShowInfo(pObj, pText.text, pText.time);
  ReleaseHeld(pObj);
}

// Paper or ether goes in. Into an empty tray it goes with a state and a cell of its own.
void LayIn(LevelObject& pObj, const recipe::Ingredient& pIngredient, State pStateAlone, Cell pCellAlone) {
  // This must be read before the state is overwritten, since the choice of cell below needs it
  // too. Paper onto ether and ether onto paper both end in kSoaking and kCellSoaked, which makes
  // the order free.
  const bool alone = pObj.state == kEmpty;
  pObj.state = alone ? pStateAlone : kSoaking;
  pIngredient.SetHintShown(pObj, true);
  pObj.polygons.Disable(kTray);
  FadeToCell(pObj, alone ? pCellAlone : kCellSoaked);
}

void OfferPaper(LevelObject& pObj, LevelObject& pPaper) {
  // Paper fits only where none lies yet: in an empty tray, or in one that holds ether alone.
  // Otherwise it is handed back and the tray keeps its contents.
  if (pObj.state != kEmpty && pObj.state != kEtherIn) return HandBack(pObj, {"InfoStr2", "InfoTime2"});
  LayIn(pObj, kPaper, kTakingPaper, kCellPaper);
  pObj.Hints().Retire("QV_S01_SC7_HINT2");
  UseOn(pPaper, pObj);
}

void OfferEther(LevelObject& pObj, LevelObject& pEther) {
  if (pObj.state != kEmpty && pObj.state != kPaperIn) return HandBack(pObj, {"InfoStr3", "InfoTime3"});
  LayIn(pObj, kEther, kTakingEther, kCellEther);
  UseOn(pEther, pObj);
}

void Sprinkle(LevelObject& pObj, LevelObject& pHeld, const Powder& pPowder) {
  ++pObj.state;
  // Only the second powder changes the picture. The first takes the state from kSoaked (6) to
  // kTakingPowder (7) and leaves the cell alone; the second goes from kOnePowderIn (8) to
  // kCompleting (9).
  if (pObj.state == kCompleting) FadeToNextCell(pObj);
  pObj.data.Set(pPowder.usedKey, true);
  pPowder.ingredient.SetHintShown(pObj, true);
  pObj.polygons.Disable(kTray);
  UseOn(pHeld, pObj);
  // The sound depends on the effect's name too: without one in the data, the sheet is completed
  // silently here.
  if (pObj.state == kCompleting && pObj.data.HasString("ScrollPreparedParticleSystem")) {
    pObj.Effect().Start(pObj.data.String("ScrollPreparedParticleSystem"));
    PlaySample(pObj, "QvSFX_gen_MagicHappens01");
  }
}

// The repeat is tested before the state. With powder A in and the tray in kOnePowderIn, A again is
// handed back in casual mode and spoils the tray otherwise, while B completes the sheet. A powder
// that comes before the soaking is done spoils the tray in either mode.
void OfferPowder(LevelObject& pObj, LevelObject& pHeld, const Powder& pPowder) {
  const bool repeated = pObj.data.Bool(pPowder.usedKey);
  if (repeated && IsCasualMode(pObj)) {
    HandBack(pObj, {"InfoStr7", "InfoTime7"});
  } else if (repeated) {
    Spoil(pObj, pHeld, {"InfoStr6", "InfoTime6"});
  } else if (pObj.state == kSoaked || pObj.state == kOnePowderIn) {
    Sprinkle(pObj, pHeld, pPowder);
  } else {
    Spoil(pObj, pHeld, pPowder.tooEarly);
  }
}

void Touch(LevelObject& pObj) {
  if (pObj.state != kComplete) return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  // If no sheet can be spawned the tray stays complete, so nothing is lost and the click can be
  // repeated.
  if (!SpawnHere(pObj)) return;
  if (!pObj.data.Bool("Hint02AlreadyAdded")) {
    s01::HintAtJournal(pObj, "QV_S01_SC7_HINT02");
    pObj.data.Set("Hint02AlreadyAdded", true);
  }
  ResetPuzzle(pObj, recipe::Burn::kNo);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    if (pPolyNum == kTray) Touch(pObj);
  } else if (kPaper.IsNamed(pObj, pName)) {
    OfferPaper(pObj, *pActorObj);
  } else if (kEther.IsNamed(pObj, pName)) {
    OfferEther(pObj, *pActorObj);
  } else if (kPowderB.ingredient.IsNamed(pObj, pName)) {
    OfferPowder(pObj, *pActorObj, kPowderB);
  } else if (kPowderA.ingredient.IsNamed(pObj, pName)) {
    OfferPowder(pObj, *pActorObj, kPowderA);
  } else if (recipe::IsWrongObject(pObj, pName)) {
    Spoil(pObj, *pActorObj, {"InfoStr6", "InfoTime6"});
  } else {
    return Refuse(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  return CursorIf(pPolyNum == kTray && pObj.state == kComplete, "CURSOR_GRAB");
}

// The hints lead only as far as the goods in the bar reach.
void ResetKeyObjectFlags(LevelObject& pTray, LevelObject& pCaller) {
  if (!IsInBar(pCaller, "sc7_inv_paper_raw") && !IsInBar(pCaller, "sc7_inv_paper_raw_2")) {
    if (LevelObject* pile = pCaller.Stage().FindObject("sc7_scr_paper_stack")) {
      pile->data.Set("HintAlreadyShown", false);
    }
  }
  kPaper.SetHintShown(pTray, false);

  // Each early return leaves the later flags as they were. With ether but no zindar powder in the
  // bar, the flags of paper and ether are cleared and those of both powders stay untouched.
  if (!IsInBar(pCaller, "sc6_inv_ether") && !IsInBar(pCaller, "sc6_inv_ether_2")) return;
  kEther.SetHintShown(pTray, false);

  if (!IsInBar(pCaller, "sc6_inv_zindar_powder") && !IsInBar(pCaller, "sc6_inv_zindar_powder_2")) return;
  kPowderA.ingredient.SetHintShown(pTray, false);
  kPowderB.ingredient.SetHintShown(pTray, false);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.Offer(s01::op::ResetKeyObjectFlags, ResetKeyObjectFlags);
}

}  // namespace qv::s01_sc07_scroll_tray
