// The vault that appears when the sliding panel is solved. Touching its rune starts the conversation that ends the
// stage.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/families/stage_end.h"
#include "behaviours/s04/cursors.h"

namespace qv::s04_sc11_vault {
namespace {

// Runs the vault from hidden to the closing conversation as one chain of states, mostly driven by
// OnUpdate. The global "Solved" starts it, and fades, the cell animation and the particle effect
// decide when the next step comes. The chain halts at kRuneGlowing until the player clicks, and
// Touch then sets it going again. The end of the dialogue hands out the awards and loads the next
// level.
enum State { kHidden = -2, kAppearing, kClosed, kOpening, kRuneGlowing, kReceiving, kTalking };

constexpr int kOpenCell = 5;
constexpr LevelLoop kHum{"QvSFX_s3_sc7_fire_rune_hum", "RuneSoundId"};

void OnLevelLoad(LevelObject& pObj) {
  // The hum belongs to the rune, so the comparison also covers kReceiving and kTalking, which
  // follow kRuneGlowing in the enum.
  if (pObj.state >= kRuneGlowing) kHum.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  if (pObj.state >= kRuneGlowing) kHum.Stop(pObj);
}

void Appear(LevelObject& pObj) {
  pObj.state = kAppearing;
  FadeIn(pObj, QvFadeAnotherTimeShort);
  PlaySample(pObj, "QvSFX_s4_sc11_vault_opens");
}

void Unlock(LevelObject& pObj) {
  pObj.state = kClosed;
  pObj.drawMode = DrawMode::kFrontFadeMulti;
  pObj.data.Set("DontAutoStopParticleSystem", true);
  pObj.Effect().Start("s04_sc8_vault_unlocking");
}

void Open(LevelObject& pObj) {
  pObj.state = kOpening;
  pObj.data.Set("LastCell", kOpenCell);
  cm::NextCellMulti(pObj);
}

void ShowRune(LevelObject& pObj) {
  pObj.state = kRuneGlowing;
  pObj.polygons.Enable(0);
  pObj.smallImage = "sc11_scr_vault4";
  pObj.cell = 0;
  pObj.Effect().Stop();
  pObj.Effect().Start("s04_sc8_water_rune");
  kHum.Start(pObj);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void Talk(LevelObject& pObj) {
  pObj.state = kTalking;
  pObj.Audio().ClearMusic(10);
  pObj.Audio().PlayTrack("ThreateningConversation", {2, 0.2, 1, true});
  Converse(pObj, "ShowDialogId1");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden) {
    if (cm::GetGlobalBoolIndirect(pObj, "Solved")) Appear(pObj);
  } else if (pObj.state == kClosed) {
    Open(pObj);
  } else if (IsFading(pObj)) {
    return;
  } else if (pObj.state == kAppearing) {
    Unlock(pObj);
  } else if (pObj.state == kOpening && cm::EndCellMulti(pObj)) {
    ShowRune(pObj);
  } else if (pObj.state == kReceiving && !pObj.Effect().IsRunning()) {
    Talk(pObj);
  }
}

void Touch(LevelObject& pObj, int pPolyNum) {
  // ShowRune enables the polygon on entering kRuneGlowing, so this step leads to kReceiving. The
  // polygon is disabled below, or a second click would skip ahead to kTalking.
  ++pObj.state;
  FadeToNextCell(pObj, QvFadeAnotherTimeLong);
  pObj.polygons.Disable(pPolyNum);
  pObj.Effect().Stop();
  pObj.Effect().Start("s04_sc8_water_receive");
  // Unlock had set this to true. It is cleared because kReceiving waits for the effect to stop
  // running before Talk.
  pObj.data.Set("DontAutoStopParticleSystem", false);
  PlaySample(pObj, "QvSFX_gen_ObjectUsedMagic");
}

void OnDialogComplete(LevelObject& pObj) {
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().Award("QV_ACHIEVEMENT_15", 100);
  pObj.Achievements().CheckNoBrainer();
  pObj.Audio().ClearMusic(100);
  stage_end::StoreCutScene(pObj);
  cm::LoadNextLevel(pObj, 1);
  stage_end::PlayFanfare(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = s04::GrabCursorAtRest;
  pTable.Offer(op::OnDialogComplete, OnDialogComplete);
}

}  // namespace qv::s04_sc11_vault
