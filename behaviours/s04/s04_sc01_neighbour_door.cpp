// The neighbour, who answers a knock in his own time, talks about how far the player has come, and shuts the door
// again. The state is the progress of the talks; the door's own doings are kept in booleans.

#include "behaviours/common/common.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc01_neighbour_door {
namespace {

// Runs two things side by side: the progress of the talks in the state, and the door in booleans.
// A knock starts a wait, then the door opens, the neighbour blinks and can be talked to, and the
// end of the dialog makes it shut, which allows the next knock. In the state, a talk that is due
// becomes a talk held when ++ is applied, so the order of the values must stay as it is.
enum State { kStranger, kFirstTalkHeld, kSecondTalkDue, kSecondTalkHeld, kRodTalkDue, kRodTalkHeld, kRodGiven = 10 };
enum Polygon { kShutDoor, kOpenDoor };

constexpr int kLongestAnswerTime = 400;
constexpr int kLongestStare = 200;
constexpr int kBlinkTime = 50;

// Each threshold catches every earlier state, so a talk the player missed is skipped: a stranger
// who has already unlocked the door goes straight from 0 to 2.
void FollowProgress(LevelObject& pObj) {
  if (pObj.state < kSecondTalkDue) {
    if (cm::GetGlobalBoolIndirect(pObj, "DoorUnlocked")) pObj.state = kSecondTalkDue;
  } else if (pObj.state < kRodTalkDue) {
    if (cm::GetGlobalBoolIndirect(pObj, "LeverPlaced")) pObj.state = kRodTalkDue;
  } else if (pObj.state < kRodGiven && pObj.data.Bool("SpawnObject")) {
    if (!SpawnHere(pObj, "SpawnObject1")) return;  // there is no other rod, so he goes on offering it
    pObj.Hints().Retire(s04::kAskNeighbourHint.id);
    pObj.state = kRodGiven;
  }
}

void StartOpening(LevelObject& pObj) {
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(kShutDoor);
  pObj.data.Set("Opening", true);
  pObj.data.Set("RangBell", false);
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
}

void EndOpening(LevelObject& pObj) {
  pObj.polygons.Enable(kOpenDoor);
  pObj.data.Set("Opening", false);
  pObj.data.Set("DoorOpen", true);
  pObj.data.Set("CouldBlink", true);
  cm::SetGlobalValIndirect(pObj, "DoorIsOpen", true);
}

// The closed eyes are the next cell, so calls must alternate between shutting and opening;
// WorkDoor sees to that with "EyeClosed". The counter restarts to time both the blink and the
// stare after it.
void SetEyesClosed(LevelObject& pObj, bool pClosed) {
  FadeToCell(pObj, pObj.cell + (pClosed ? 1 : -1));
  pObj.tickCounter = 0;
  pObj.data.Set("EyeClosed", pClosed);
}

void StartClosing(LevelObject& pObj) {
  cm::NextCellMultiReverse(pObj);
  pObj.data.Set("CloseTheDoor", false);
  pObj.data.Set("Closing", true);
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
}

void EndClosing(LevelObject& pObj) {
  pObj.polygons.Enable(kShutDoor);
  pObj.data.Set("Closing", false);
  pObj.data.Set("DoorOpen", false);
  // Knock is deaf while this flag is set, so clearing it here is what lets the player knock again.
  cm::SetGlobalValIndirect(pObj, "BellRang", false);
  cm::SetGlobalValIndirect(pObj, "DoorIsOpen", false);
}

void WorkDoor(LevelObject& pObj) {
  const CustomData& data = pObj.data;
  // Closed eyes come first in the chain. A dialog may end in the middle of a blink, and the eyes
  // must return to the open cell before the door runs its cells backwards.
  if (data.Bool("EyeClosed")) {
    if (pObj.tickCounter > kBlinkTime) SetEyesClosed(pObj, false);
  } else if (data.Bool("CouldBlink")) {
    if (pObj.Game().Random(1, 100) == 51 || pObj.tickCounter > kLongestStare) SetEyesClosed(pObj, true);
  } else if (data.Bool("CloseTheDoor")) {
    StartClosing(pObj);
  } else if (data.Bool("Closing")) {
    // Each cell has to finish its fade before the next is asked for, and the door counts as shut
    // only when the last one is reached.
    if (!IsFading(pObj) && cm::EndCellMultiReverse(pObj)) EndClosing(pObj);
  } else if (data.Bool("Opening")) {
    if (!IsFading(pObj) && cm::EndCellMulti(pObj)) EndOpening(pObj);
  } else if (data.Bool("RangBell")) {
    // Each update has a small chance of an answer, and the first one past 400 ticks since the
    // knock opens the door in any case.
    if (pObj.Game().Random(1, 300) == 193 || pObj.tickCounter > kLongestAnswerTime) StartOpening(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  FollowProgress(pObj);
  WorkDoor(pObj);
}

void Knock(LevelObject& pObj) {
  // Further knocks are ignored until the door has shut again, so they cannot restart the wait.
  if (cm::GetGlobalBoolIndirect(pObj, "BellRang")) return;
  cm::SetGlobalValIndirect(pObj, "BellRang", true);
  pObj.data.Set("RangBell", true);
  pObj.tickCounter = 0;
  pObj.Hints().Retire("QV_S04_SC1_HINT1");
  PlaySample(pObj, "QvSFX_s4_sc1_door_knock");
}

// He introduces himself in whichever talk comes first.
std::string_view DialogKey(const LevelObject& pObj) {
  const bool introduced = pObj.data.Bool("IntroductionsDone");
  switch (pObj.state) {
    case kStranger:
      return "ShowDialogId_1";
    case kSecondTalkDue:
      return introduced ? "ShowDialogId_2" : "ShowDialogId_4";
    case kRodTalkDue:
      return introduced ? "ShowDialogId_3" : "ShowDialogId_5";
    default:
      // Talks already held, and the time after the rod is given, end up here and can be repeated.
      return cm::GetGlobalBoolIndirect(pObj, "PlayerEnteredHouse") ? "ShowDialogId_6" : "ShowDialogId_0";
  }
}

void Talk(LevelObject& pObj) {
  // The dialog is picked before the state moves on; after ++ the key would already be that of a
  // talk held.
  Converse(pObj, DialogKey(pObj));
  if (pObj.state != kStranger && pObj.state != kSecondTalkDue && pObj.state != kRodTalkDue) return;
  ++pObj.state;
  pObj.data.Set("IntroductionsDone", true);
}

void Touch(LevelObject& pObj) {
  if (pObj.data.Bool("DoorOpen")) {
    Talk(pObj);
  } else {
    Knock(pObj);
  }
}

void OnDialogComplete(LevelObject& pObj) {
  pObj.data.Set("CloseTheDoor", true);
  pObj.polygons.Disable(kOpenDoor);
  // Blinking is tested before closing in WorkDoor, so it has to stop or the door would be held
  // open.
  pObj.data.Set("CouldBlink", false);
}

void OnLevelExit(LevelObject& pObj) {
  pObj.data.Set("DoorOpen", false);
  // Leaving resets the picture and the polygons at once, without the closing cells, so the next
  // visit finds the door shut.
  pObj.cell = 0;
  pObj.polygons.Disable(kOpenDoor);
  pObj.polygons.Enable(kShutDoor);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kStranger>;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.Offer(op::OnDialogComplete, OnDialogComplete);
}

}  // namespace qv::s04_sc01_neighbour_door
