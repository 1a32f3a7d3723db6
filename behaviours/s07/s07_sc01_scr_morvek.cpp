// The antagonist on his stool. He talks, the sand makes him fight, and during the battle he rises and gives way to the
// standing figure.

#include "behaviours/common/common.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc01_scr_morvek {
namespace {

// ResetFigure writes state 0, so kSeated has to stay first. OnUpdate moves through the rest in
// this order.
enum State { kSeated, kRising, kFadingAway, kGone };

constexpr int kFadeAwayTime = 150;
constexpr int kMusicFade = 100;

namespace op {
// Named by the dialog data.
constexpr OwnerOperation OnDialogCompleteStopSound{"OnDialogCompleteStopSound"};
}  // namespace op

// The battle's panel keeps the count.
bool HasFought(const LevelObject& pObj) { return pObj.data.Int("FightNumber") >= 1; }

// Serves both creation and each level load. It undoes what a battle left behind: HandOver's image
// and draw mode, the polygon that OnDialogComplete switched off, and HalfBattle, which would
// otherwise make him rise at once.
void Reset(LevelObject& pObj) {
  s07::ResetFigure(pObj, DrawMode::kSeparateImages);
  pObj.smallImage = "sc01_scr_morvek_stand0";
  pObj.polygons.Enable(0);
  cm::SetGlobalValIndirect(pObj, "HalfBattle", false);
}

// Lowers the flag first, since Sit polls it on each update and would start the conversation again.
void Confront(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "ActivatorFlag1", false);
  pObj.Stage().SetMenuButtonVisible(false);
  pObj.Bar().Hide();
  Converse(pObj, "ShowDialogId1");
}

void Rise(LevelObject& pObj, std::string_view pSampleId) {
  pObj.state = kRising;
  cm::NextCellMultiTimed(pObj);
  PlaySample(pObj, pSampleId);
}

// HalfBattle wins over BattleEnd when both are up, so only one sample plays. Either way the state
// leaves kSeated, so the flags are not acted on twice.
void Sit(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) Confront(pObj);
  if (cm::GetGlobalBoolIndirect(pObj, "HalfBattle")) {
    Rise(pObj, "QvSFX_s7_sc1_stool_falls");
  } else if (cm::GetGlobalBoolIndirect(pObj, "BattleEnd")) {
    Rise(pObj, "QvSFX_s7_sc1_morvek_stands_triumphant");
  }
}

// The draw mode and image are set before the fade that uses them. SetFlag1 goes up as the fade
// starts, not when it ends, so that the next figure need not wait until he has vanished.
void HandOver(LevelObject& pObj) {
  pObj.state = kFadingAway;
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.smallImage = "sc01_scr_morvek4";
  FadeOut(pObj, kFadeAwayTime);
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  pObj.cell = 0;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kSeated) {
    Sit(pObj);
  } else if (pObj.state == kRising && !IsFading(pObj) && cm::EndCellMultiTimed(pObj)) {
    HandOver(pObj);
  } else if (pObj.state == kFadingAway && !IsFading(pObj)) {
    pObj.state = kGone;
  }
}

// With FightNumber 0 the first click opens dialog 2, and with 1 or more it opens dialog 5. Once
// the matching flag is set, a click gives only the caution box.
void Address(LevelObject& pObj) {
  if (!HasFought(pObj) && !pObj.data.Bool("OnceTalked1")) {
    pObj.Audio().ClearMusic(kMusicFade);
    // The track loops, so it plays on until something clears it, as OnDialogCompleteStopSound
    // does.
    pObj.Audio().PlayTrack("ThreateningConversation", {.delay = 10, .fadeIn = 0.2, .fadeOut = 0.2, .loop = true});
    Converse(pObj, "ShowDialogId2");
    pObj.data.Set("OnceTalked1", true);
  } else if (HasFought(pObj) && !pObj.data.Bool("OnceTalked2")) {
    Converse(pObj, "ShowDialogId5");
    pObj.data.Set("OnceTalked2", true);
  } else {
    PlaySample(pObj, "QvSFX_gen_CloseLook");
    pObj.Panels().OpenMessageBox("Caution", OwnText(pObj, "InfoStr1"));
  }
}

void OnDialogComplete(LevelObject& pObj) {
  pObj.data.Set("OnceTalked2", false);  // should this battle be lost, he offers another
  pObj.polygons.Disable(0);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
  pObj.Panels().OpenBattle(pObj, pObj.data.String("BattleWon"));
  if (HasFought(pObj)) {
    pObj.Panels().OpenMessageBox("Another Chance", TextOf(pObj, "QV_S00_SC1_HELP16"));
  } else {
    pObj.Panels().OpenMessageBox("The Battle Begins", TextOf(pObj, "QV_S00_SC1_HELP15"));
  }
}

void OnDialogCompleteStopSound(LevelObject& pObj) { pObj.Audio().ClearMusic(kMusicFade); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = Reset;
  pTable.OnLevelLoad = Reset;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Address>;
  // Spelt out in full because the op namespace above hides the shared one.
  pTable.Offer(qv::op::OnDialogComplete, OnDialogComplete);
  pTable.Offer(op::OnDialogCompleteStopSound, OnDialogCompleteStopSound);
}

}  // namespace qv::s07_sc01_scr_morvek
