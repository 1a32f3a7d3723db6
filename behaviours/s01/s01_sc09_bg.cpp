// The sanctum. One flag opens the last conversation, and a second one then ends the stage.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/stage_end.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc09_bg {
namespace {

// Runs the sanctum as a background and watches two flags to bring the stage to its end. OnUpdate
// waits for the first to open the conversation and for the second to call EndStage. The state
// holds only whether the stage has ended; that the conversation was opened is a working variable,
// cleared on init and on load.
enum State { kPlaying, kEnded };

constexpr Look kLooks[] = {{.polygons = Range(0, 4)}};
constexpr Hint kHints[] = {{"QV_S01_SC9_HINT1", 9, {"sc9_scr_empty_bottle", 0}}};
constexpr Background kSanctum{
    .sound = s01::TowerSound({.track = "Ambient_WizardTowerTexture", .firstWait = QvMusicFirstWaitTime}),
    .looks = kLooks,
    .held = s01::kPolygon0SendsBack,
    .hints = kHints,
    .marksStopMusic = true,
};

struct Conversation {
  bool aDialogShown = false;

  friend bool operator==(const Conversation&, const Conversation&) = default;
};

// Working variables outlive a game. A new or a loaded one must get its conversation too, or it could never end.
void ForgetConversation(LevelObject& pObj) { Working<Conversation>(pObj) = {}; }

void OnInit(LevelObject& pObj) {
  ForgetConversation(pObj);
  background::OnInit(pObj, kSanctum);
}

void OnLevelExit(LevelObject& pObj) {
  // The flag is cleared when the player leaves, and written only if it was set.
  if (cm::GetGlobalBoolIndirect(pObj, "BottlePicked")) cm::SetGlobalValIndirect(pObj, "BottlePicked", false);
}

void OpenConversation(LevelObject& pObj) {
  // From the next update on, only the second flag is looked at, so the dialog can't open twice.
  Working<Conversation>(pObj).aDialogShown = true;
  PlaySample(pObj, "QvSFX_gen_CloseLook");
  pObj.Audio().ClearMusic(10);
  Converse(pObj, "ShowDialogId");
  pObj.Audio().PlayTrack("ThreateningConversation", {.delay = 2, .fadeIn = 0.2, .fadeOut = 1, .loop = true});
}

void EndStage(LevelObject& pObj) {
  stage_end::StoreCutScene(pObj);
  // This stops OnUpdate at its guard, so the award and the level change are not repeated while the
  // sanctum still updates.
  pObj.state = kEnded;
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().CheckNoBrainer();
  cm::LoadNextLevel(pObj, 2);
  stage_end::PlayFanfare(pObj);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kSanctum);
  if (pObj.state != kPlaying) return;
  // The branches exclude each other within one update. If both flags are already set, the first
  // update opens the conversation and the next one ends the stage.
  if (!Working<Conversation>(pObj).aDialogShown) {
    if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) OpenConversation(pObj);
  } else if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag2")) {
    EndStage(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kSanctum>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = ForgetConversation;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s01_sc09_bg
