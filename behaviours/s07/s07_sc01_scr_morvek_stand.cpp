// The antagonist on his feet, who plays out the battle's outcome. Beaten, he falls and the game ends; else he sends the
// player back for another chance.

#include "behaviours/common/common.h"
#include "behaviours/families/stage_end.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc01_scr_morvek_stand {
namespace {

// ResetFigure writes state 0, so kHidden has to stay first. From kStanding the path splits: a lost
// battle goes through kTriumphing to kTriumphant, a won one through kFalling to kGameOver. The
// step from kLastWords to kEnding is made by OnLosingDialogComplete, not by OnUpdate.
enum State { kHidden, kAppearing, kStanding, kTriumphing, kTriumphant, kFalling, kLastWords, kEnding, kGameOver };

constexpr int kOutcomePause = 15;
constexpr int kPraiseTime = 50;
constexpr int kLastWordsTime = 250;
constexpr int kEndingPause = 10;

// Named by the dialog data, from his side: it is he who loses or wins.
namespace op {
constexpr OwnerOperation OnLosingDialogComplete{"OnLosingDialogComplete"};
constexpr OwnerOperation OnWinningDialogComplete{"OnWinningDialogComplete"};
}  // namespace op

struct Pause {
  int aPauseCount = 0;

  friend bool operator==(const Pause&, const Pause&) = default;
};

// Each call counts one tick, so call it once per update. For a pause of 15 it gives false 14 times
// and true on the 15th call. It does not clear the count; the caller does that before another
// pause.
bool HasPausedFor(const LevelObject& pObj, int pTicks) { return ++Working<Pause>(pObj).aPauseCount >= pTicks; }

void Reset(LevelObject& pObj) {
  s07::ResetFigure(pObj, DrawMode::kFadeAppearDisappear);
  Working<Pause>(pObj) = {};
}

// KeepFalling measures its two delays by tickCounter, hence the zero here. SetFlag1 goes up as the
// fade starts, so that the fallen figure can fade in meanwhile.
void Fall(LevelObject& pObj) {
  pObj.tickCounter = 0;
  pObj.state = kFalling;
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.cell = 0;
  FadeOut(pObj, QvFadeAnotherTimeMedium);
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  PlaySample(pObj, "QvSFX_s7_sc1_morvek_falls");
}

void Triumph(LevelObject& pObj) {
  Converse(pObj, "ShowDialogId4");
  cm::NextCellMultiTimed(pObj);
  pObj.state = kTriumphing;
}

void AwaitOutcome(LevelObject& pObj) {
  // The order of the tests matters: the pause is counted only once BattleEnd is up.
  if (!cm::GetGlobalBoolIndirect(pObj, "BattleEnd") || !HasPausedFor(pObj, kOutcomePause)) return;
  // EndGame's pause uses the same count. Left at 15, it would already exceed kEndingPause, which
  // is 10, and that pause would be over on its first update.
  Working<Pause>(pObj) = {};
  cm::SetGlobalValIndirect(pObj, "BattleEnd", false);
  pObj.Stage().SetMenuButtonVisible(true);
  if (cm::GetGlobalBoolIndirect(pObj, "BattleWon")) {
    Fall(pObj);
  } else {
    Triumph(pObj);
  }
}

// The praise comes on the first update with tickCounter above 50, and FinalKudos keeps it from
// sounding again. The last words need both a finished fade and a counter above 250.
void KeepFalling(LevelObject& pObj) {
  if (pObj.tickCounter > kPraiseTime && !pObj.data.Bool("FinalKudos")) {
    pObj.data.Set("FinalKudos", true);
    PlaySample(pObj, "QvSFX_gen_GoodJob");
  } else if (!IsFading(pObj) && pObj.tickCounter > kLastWordsTime) {
    Converse(pObj, "ShowDialogId3");
    pObj.state = kLastWords;
  }
}

// The state changes first, so no later update comes back here.
void EndGame(LevelObject& pObj) {
  pObj.state = kGameOver;
  stage_end::PlayFanfare(pObj);
  cm::LoadNextLevel(pObj, 2);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kStanding;
    // Triumph steps through cells, so he stands in this mode; Fall goes back to the fading one.
    pObj.drawMode = DrawMode::kSeparateImages;
    pObj.cell = 0;
  } else if (pObj.state == kStanding) {
    AwaitOutcome(pObj);
  } else if (pObj.state == kTriumphing && !IsFading(pObj) && cm::EndCellMultiTimed(pObj)) {
    pObj.state = kTriumphant;
  } else if (pObj.state == kFalling) {
    KeepFalling(pObj);
  } else if (pObj.state == kEnding && HasPausedFor(pObj, kEndingPause)) {
    EndGame(pObj);
  }
}

// Setting kEnding only starts a pause. OnUpdate calls EndGame on the tenth update after it, once
// the awards and the cut scene have been dealt with here.
void OnLosingDialogComplete(LevelObject& pObj) {
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().CheckHardcore();
  pObj.Achievements().CheckInAHurry();
  pObj.Achievements().CheckGameCompletion();
  pObj.state = kEnding;
  stage_end::StoreCutScene(pObj);
}

void OnWinningDialogComplete(LevelObject& pObj) {
  pObj.data.Set("OnceTalked2", false);  // nothing reads it here; the seated figure has its own
  cm::LoadNextLevel(pObj, 1, "QvSFX_gen_PlayerTeleports");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = Reset;
  pTable.OnLevelLoad = Reset;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(op::OnLosingDialogComplete, OnLosingDialogComplete);
  pTable.Offer(op::OnWinningDialogComplete, OnWinningDialogComplete);
}

}  // namespace qv::s07_sc01_scr_morvek_stand
