// The arcade machine. Its game pays a coin; with that coin and the repaired motherboard in, it pays the ball. A prize
// sticks inside until the hammer knocks it down into the win slot.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/arcade_prize.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc05_arcade {
namespace {

namespace prize = s04::arcade_prize;

// Runs a machine with a cover, a board slot, a screen and two openings. The state follows only the
// cover and the board; the coin, the working board and the game's result are kept in the object's
// data, and the prize is looked up through the arcade_prize helpers. Touch serves the empty hand,
// while OnClick sorts held objects into striking, paying and fitting the board. Obtaining the
// ball, from an opening or by skipping, disables the object.
enum State { kCovered, kUncovering, kBoardIn, kBoardOut };
enum Polygon { kCover, kBoardSlot, kScreen, kFirstOpening, kSecondOpening, kCabinet };

constexpr cm::AutoHint kEmptySlotHint{.threshold = 1};

bool IsOpening(int pPolyNum) { return pPolyNum == kFirstOpening || pPolyNum == kSecondOpening; }

// The ball comes from SpawnObject2 and any other prize from SpawnObject3. Callers must check the
// result, because they record the prize as handed out only after a successful spawn.
[[nodiscard]] bool SpawnPrize(LevelObject& pObj, int pPrize) {
  return cm::SpawnObject(pObj, 1, pObj.position.Current(), pPrize == prize::kBall ? "SpawnObject2" : "SpawnObject3");
}

// One coin lasts for one game, while MoboInserted stays set for later ones. ArcadeState must
// return to 0 here, or OnUpdate would go on to spend the next coin as soon as it was inserted.
void SpendCoin(LevelObject& pObj) {
  pObj.data.Set("ShowBall", false);
  pObj.data.Set("CoinInserted", false);
  pObj.data.Set("ArcadeState", 0);
}

// Ends as taking the ball from an opening does, with ObjectSpawned set, the achievements checked
// and the object disabled. It also retires the hints for the steps that were skipped.
void FinishBySkip(LevelObject& pObj) {
  pObj.data.Set("SkipButtonPressed", false);
  pObj.Hints().Retire("QV_S04_SC5_HINT1");
  pObj.Hints().Retire(s04::kStrikeArcadeHint.id);
  cm::SetGlobalValIndirect(pObj, "HintAdded", true);
  cm::SetGlobalValIndirect(pObj, "ObjectSpawned", true);
  pObj.Achievements().CheckGotThemAll(pObj);
  cm::DisableObject(pObj);
}

void OnUpdate(LevelObject& pObj) {
  cm::AutoHintUpdate(pObj, kEmptySlotHint);
  if (pObj.state == kUncovering && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kBoardIn;
    pObj.polygons.Enable(kBoardSlot);
  }
  if (pObj.data.Int("ArcadeState") > 0) SpendCoin(pObj);
  if (pObj.data.Bool("SkipButtonPressed")) {
    // On a failed spawn SkipButtonPressed stays set, so the next update tries again.
    if (!SpawnPrize(pObj, prize::kBall)) return;
    FinishBySkip(pObj);
  }
  if (prize::Inside(pObj) > prize::kNone)
    paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "HammerPicked"), pObj, s04::kStrikeArcadeHint);
}

void Play(LevelObject& pObj) {
  CustomData& data = pObj.data;
  // A board that is still broken does not set MoboInserted, so playing with it and a coin leaves
  // ShowBall as it was.
  if (data.Bool("CoinInserted") && data.Bool("MoboInserted")) data.Set("ShowBall", true);
  pObj.Panels().OpenArcade(pObj, data.String("WinSlotSpawner"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
  if (data.Bool("PuzzleHelpShown")) return;
  pObj.Panels().OpenMessageBox(OwnText(pObj, "PuzzleHelpHeader"), OwnText(pObj, "PuzzleHelp"));
  data.Set("PuzzleHelpShown", true);
}

void Uncover(LevelObject& pObj) {
  // Goes from kCovered to kUncovering. The cover's polygon is disabled along with it, since a
  // second increment would reach kBoardIn before the animation had ended.
  ++pObj.state;
  pObj.polygons.Disable(kCover);
  cm::NextCellMulti(pObj);
  PlaySample(pObj, "QvSFX_s5_sc5_arcade_machine_cover_open");
}

void TakeBoard(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Retire("QV_S04_SC5_HINT1");
  cm::SetGlobalValIndirect(pObj, "MoboSpawned", true);
  pObj.state = kBoardOut;
  cm::NextCellMulti(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void ReachIntoOpening(LevelObject& pObj, int pPolyNum) {
  // With nothing to take, the opening's polygon number picks the message: 3 for the first opening
  // gives InfoStr3 and InfoTime3, 4 for the second gives InfoStr4 and InfoTime4.
  const int lying = prize::InSlot(pObj);
  if (lying <= prize::kNone)
    return cm::GetShowInfo(pObj, Numbered("InfoStr", pPolyNum), Numbered("InfoTime", pPolyNum));
  if (!SpawnPrize(pObj, lying)) return;
  if (lying == prize::kBall) {
    pObj.Achievements().CheckGotThemAll(pObj);
    cm::SetGlobalValIndirect(pObj, "ObjectSpawned", true);
    cm::DisableObject(pObj);
  }
  // Cleared only after the spawn, so a prize that could not be handed out stays in the slot. After
  // a coin the machine remains in use.
  cm::SetGlobalValIndirect(pObj, "PickupBallOrCoin", prize::kNone);
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kScreen) {
    Play(pObj);
  } else if (pPolyNum == kCover) {
    Uncover(pObj);
  } else if (pPolyNum == kBoardSlot && pObj.state == kBoardIn) {
    TakeBoard(pObj);
  } else if (pPolyNum == kBoardSlot && pObj.state == kBoardOut) {
    cm::AutoHintShow(pObj, {"InfoStr2", "InfoTime2"}, {"InfoStr1", "InfoTime1"}, 6, kEmptySlotHint);
  } else if (IsOpening(pPolyNum)) {
    ReachIntoOpening(pObj, pPolyNum);
  }
}

void Strike(LevelObject& pObj) {
  const int stuck = prize::Inside(pObj);
  if (stuck <= prize::kNone) return cm::MaybeLater(pObj);
  cm::SetGlobalValIndirect(pObj, "HammerHit", true);
  pObj.Hints().Retire(s04::kStrikeArcadeHint.id);
  // The hammer is let go, not given to UseOn as the coin and the board are.
  ReleaseHeld(pObj);
  PlaySample(pObj, stuck == prize::kBall ? "QvSFX_s5_sc5_ball_falls_down" : "QvSFX_s5_sc5_coin_falls_down");
  PlaySample(pObj, "QvSFX_s5_sc5_hammer_hits_machine");
  cm::GetShowInfo(pObj, "InfoStr5", "InfoTime5", kEventDisplayMode);
}

// A board that is still broken goes in too, and can be taken out again.
void InsertBoard(LevelObject& pObj, LevelObject& pBoard) {
  UseOn(pBoard, pObj);
  FadeToPreviousCell(pObj);
  // From kBoardOut, 3, back to kBoardIn, 2, where Touch lets the board be taken. Only a repaired
  // board goes on to disable the slot's polygon, which ends the taking.
  --pObj.state;
  if (!cm::GetGlobalBoolIndirect(pObj, "BoardRepaired")) return;
  pObj.data.Set("MoboInserted", true);
  cm::GetShowInfo(pObj, "InfoStr6", "InfoTime5", kEventDisplayMode);
  pObj.polygons.Disable(kBoardSlot);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
  } else if (pName == pObj.data.String("KeyObject1")) {
    Strike(pObj);
  } else if (pName == pObj.data.String("KeyObject2") && IsOpening(pPolyNum)) {
    pObj.data.Set("CoinInserted", true);
    UseOn(*pActorObj, pObj);
  } else if (pName == pObj.data.String("KeyObject3") && pPolyNum == kBoardSlot) {
    InsertBoard(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kBoardSlot) return CursorIf(pObj.state == kBoardIn, "CURSOR_GRAB");
  if (IsOpening(pPolyNum)) return CursorIf(prize::InSlot(pObj) > prize::kNone, "CURSOR_GRAB");
  return CursorIf(pPolyNum == kScreen && pName.empty(), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kCovered>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kCabinet>;
}

}  // namespace qv::s04_sc05_arcade
