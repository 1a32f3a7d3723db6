// The entry room, where the game begins. It runs the tutorial, in turns with the crate, and keeps its own polygons
// silent until the player has found the locked trapdoor.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc01_bg {
namespace {

constexpr Exit kExits[] = {
    {.polygons = Only(0), .index = 1, .cursor = "CURSOR_ZOOM"},
    {.polygons = Only(1), .index = 2, .cursor = "CURSOR_LEFT", .sample = kFootstepsFloor},
};
constexpr Look kLooks[] = {{.polygons = Range(2, 9), .shift = -1}};
constexpr Background kEntryRoom{
    .sound = {.ambience = s00::kMansionSound.ambience,
              .music = {.track = "Mystery1", .wait = QvMusicWaitTimeLonger, .firstWait = QvMusicFirstWaitTime}},
    .exits = kExits,
    .looks = kLooks,
    .sparkle = {.casual = From(10)},
    .startsStage = true,
    .marksStopMusic = true,
};

// What the tutorial waits for. Saves hold these numbers.
enum Step { kAwaitIntro, kAwaitCrowbar, kAwaitOpenBar, kAwaitTrapdoor, kAwaitHintHelp, kAwaitEnd, kFinished };

// The working copy of the step. GoTo writes the same number into the object's data, from which
// OnLoad brings it back.
struct Tutorial {
  int aHelpShown = kAwaitIntro;

  friend bool operator==(const Tutorial&, const Tutorial&) = default;
};

// The introduction's counter goes on to time every step.
int& Count(const LevelObject& pObj) { return Working<level_intro::Progress>(pObj).aCount; }

// Counts as well as asks, so call it at most once a tick. The callers put it last in their
// conditions: while the flag before it is unset, the || skips the call and no time passes. From 0,
// a wait of 50 is over on the 50th call.
bool HasWaited(const LevelObject& pObj, int pTicks) { return ++Count(pObj) >= pTicks; }

// Every change of step goes through here, so that the working copy and the saved number agree. The
// count restarts at 0 unless the caller passes another start.
void GoTo(LevelObject& pObj, Step pStep, int pCount = 0) {
  Count(pObj) = pCount;
  Working<Tutorial>(pObj).aHelpShown = pStep;
  pObj.data.Set("aHelpShown", pStep);
}

// Besides the tutorial's fourth step, this decides whether the room's own polygons answer to bare
// clicks, show their cursors and sparkle.
bool HasFoundTrapdoor(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag3"); }

// Points at the middle of an interface element's top edge. The crowbar has none once it is used up.
void ShowHelpOn(const LevelObject& pObj, std::string_view pTextId, std::string_view pElement, double pDrop,
                const BalloonStyle& pStyle = {}) {
  Messages& messages = pObj.Stage().Messages();
  // Without a rectangle there is no balloon, but the callers have changed the step already, so the
  // tutorial goes on.
  if (const auto rect = messages.InterfaceRect(pElement)) {
    messages.ShowBalloon(TextOf(pObj, pTextId), {rect->x + rect->width / 2, rect->y + pDrop}, pStyle);
  }
}

// The count starts below 0 so that the request comes again every 400 ticks.
void AskToOpenBar(LevelObject& pObj) {
  // The step comes first because it also sets the count. From -390, the 400th call of HasWaited
  // reaches the 10 that AwaitOpenBar asks for.
  GoTo(pObj, kAwaitOpenBar, -390);
  ShowHelpOn(pObj, "QV_S00_SC1_HELP4", "objectbar", -6);
}

void AwaitIntro(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1") || !HasWaited(pObj, s00::kFirstHelpWait)) return;
  GoTo(pObj, kAwaitCrowbar);
  s00::ShowHelpAt(pObj, "QV_S00_SC1_HELP1", {828, 340});
}

void AwaitCrowbar(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag2") || !HasWaited(pObj, 50)) return;
  if (pObj.Bar().IsOpen()) {
    // With the bar open already, the request and the balloon on the crowbar are both skipped. The
    // count is kept: it stands at 50, so AwaitTrapdoor has 200 of its 250 ticks left.
    GoTo(pObj, kAwaitTrapdoor, Count(pObj));
  } else {
    AskToOpenBar(pObj);
  }
}

void AwaitOpenBar(LevelObject& pObj) {
  if (!pObj.Bar().IsOpen()) {
    // If the bar is opened and shut again before the next balloon, the count is no longer
    // negative. From 5, say, the request comes back after 5 more ticks instead of 400.
    if (HasWaited(pObj, 10)) AskToOpenBar(pObj);
    return;
  }
  // Drops what is left of the long wait between requests. From -390 the next balloon would take
  // 410 ticks instead of 20.
  if (Count(pObj) < 0) Count(pObj) = 0;
  if (!HasWaited(pObj, 20)) return;
  GoTo(pObj, kAwaitTrapdoor);
  ShowHelpOn(pObj, "QV_S00_SC1_HELP5", "Sc1_inv_CrowBar", 4, {.flipped = true});
}

void AwaitTrapdoor(LevelObject& pObj) {
  if (!HasFoundTrapdoor(pObj) || !HasWaited(pObj, 250)) return;
  GoTo(pObj, kAwaitHintHelp);
  // kEntryRoom lists no markers of its own. These two are added here because the exits they mark
  // are silent until the trapdoor is found.
  AddExitMarker(pObj, {1, "S00_SC1_EXIT_01", "zoom", 0});
  AddExitMarker(pObj, {4, "S00_SC1_EXIT_02", "left", 1});
  ShowHelpOn(pObj, "QV_S00_SC1_HELP8", "navbutton", 8, {.flipped = true});
}

void AwaitHintHelp(LevelObject& pObj) {
  if (!HasWaited(pObj, 200)) return;
  GoTo(pObj, kAwaitEnd);
  ShowHelpOn(pObj, "QV_S00_SC1_HELP9", "hintbutton", 8);
}

void AwaitEnd(LevelObject& pObj) {
  if (!HasWaited(pObj, 200)) return;
  GoTo(pObj, kFinished);
  // Ends the lock that OnLevelLoad puts on the zoom.
  pObj.Stage().Zoom().SetEnabled(true);
  pObj.Achievements().Award("QV_ACHIEVEMENT_12", 100);
}

// Runs at most one step a tick. A step that calls GoTo hands over to the next one on the following
// tick, and kFinished falls through to the default, which does nothing.
void Teach(LevelObject& pObj) {
  switch (Working<Tutorial>(pObj).aHelpShown) {
    case kAwaitIntro:
      return AwaitIntro(pObj);
    case kAwaitCrowbar:
      return AwaitCrowbar(pObj);
    case kAwaitOpenBar:
      return AwaitOpenBar(pObj);
    case kAwaitTrapdoor:
      return AwaitTrapdoor(pObj);
    case kAwaitHintHelp:
      return AwaitHintHelp(pObj);
    case kAwaitEnd:
      return AwaitEnd(pObj);
    default:
      return;
  }
}

void OnInit(LevelObject& pObj) {
  // AwaitIntro counts only while this flag is set, so a new game has to start with it cleared.
  cm::SetGlobalValIndirect(pObj, "ActivatorFlag1", false);
  level_intro::Reset(pObj);
  GoTo(pObj, kAwaitIntro);
  background::OnInit(pObj, kEntryRoom);
}

void OnLoad(LevelObject& pObj) {
  level_intro::Restore(pObj);
  // Set directly and not through GoTo, which would also overwrite the counter inside
  // level_intro::Progress.
  Working<Tutorial>(pObj).aHelpShown = pObj.data.Int("aHelpShown");
}

void OnLevelLoad(LevelObject& pObj) {
  OnLoad(pObj);
  background::OnLevelLoad(pObj, kEntryRoom);
  if (!pObj.Effect().IsRunning()) {
    pObj.discovered = true;
    pObj.Effect().Start("s00_sc0_window_glow");
  }
  // Entering the room locks the zoom again, because OnLevelExit has released it for the other
  // levels.
  if (Working<Tutorial>(pObj).aHelpShown < kAwaitEnd) pObj.Stage().Zoom().SetEnabled(false);
}

// The tutorial keeps the view zoom off in this room alone: the other levels have it while the player is away.
void OnLevelExit(LevelObject& pObj) {
  background::OnLevelExit(pObj, kEntryRoom);
  if (Working<Tutorial>(pObj).aHelpShown < kFinished) pObj.Stage().Zoom().SetEnabled(true);
}

// The introduction and the tutorial share one counter, so only one of them runs in a tick: Teach
// waits until aInfoShown is set.
void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kEntryRoom);
  if (Working<level_intro::Progress>(pObj).aInfoShown) {
    Teach(pObj);
  } else if (level_intro::FallsDue(pObj)) {
    level_intro::Open(pObj, "QV_JE_STG0_LV0", pObj.data.String("ActivatorFlag1"));
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // Only bare clicks are let through before the trapdoor is found. A click with a held object goes
  // to the background at any time.
  if (pName.empty() && !HasFoundTrapdoor(pObj)) return false;
  return background::OnClick(pObj, kEntryRoom, pName, pPolyNum);
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (!HasFoundTrapdoor(pObj)) return Cursor("CURSOR_POINTER");
  return background::GetCursorInfo(kEntryRoom, pPolyNum, pName);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (!HasFoundTrapdoor(pObj)) return HoverSparkle(false);
  return background::GetParticleSystemInfo(pObj, kEntryRoom, pPolyNum, pName);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  // Setup comes first, so that the handlers assigned after it take effect. Most of them call the
  // background's function of the same name with kEntryRoom and add the tutorial's rules.
  background::Setup<kEntryRoom>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s00_sc01_bg
