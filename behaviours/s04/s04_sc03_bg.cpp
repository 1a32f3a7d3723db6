// Before the inventor's front door, with the panel of its lock.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/families/review_countdown.h"
#include "behaviours/s04/front_door.h"
#include "behaviours/s04/house.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc03_bg {
namespace {

// Joins the shared background to a lock panel and a door that need answers of their own. Until the
// puzzle flag is set, the panel opens the puzzle; afterwards OnUpdate switches it off and looks
// after a hint and the review countdown. Bare clicks on door and panel are handled here, and the
// others go to the background and are marked so that the outdoor sound carries over to the next
// place.
enum State { kLocked, kUnlocked };
enum Polygon { kToLawn, kToSide, kPanel, kDoor };

// The last entry takes in every polygon after the door and names no cursor.
constexpr Exit kExits[] = {
    Way(Only(kToLawn), "CURSOR_BACK"),
    Way(Only(kToSide), "CURSOR_RIGHT"),
    Way(From(kDoor + 1)),
};
constexpr ExitMarker kMarkers[] = {{0, "S04_SC3_TOWARDS_LAWN", "back", kToLawn},
                                   {4, "S04_SC3_TOWARDS_RIGHT", "right", kToSide}};
constexpr Hint kHints[] = {{"QV_S04_SC3_HINT1", 3, {"sc03_scr_bg_outside_door", kPanel}}};
constexpr Background kPorch{
    .sound = {.ambience = s04::kOutdoorAmbience, .music = {.track = "MysteryPeace1"}},
    .exits = kExits,
    .held = {.released = Only(kToLawn, kToSide), .taken = Only(kToLawn, kToSide)},
    .sparkle = SparklesInBothModes(~Only(kToLawn, kToSide, kDoor)),
    .markers = kMarkers,
    .hints = kHints,
};

// The background's own exits stay outdoors; only the door leads in. Saves hold this spelling.
constexpr AmbienceHandOver kHandOver{
    .key = "UNoStopAmbientSound", .fadesWhenMarked = false, .cleared = AmbienceHandOver::Cleared::kAtLevelLoad};

void OnLevelLoad(LevelObject& pObj) {
  kHandOver.OnLevelLoad(pObj);
  background::OnLevelLoad(pObj, kPorch);
}

void OnLevelExit(LevelObject& pObj) { kHandOver.OnLevelExit(pObj); }

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kPorch);
  // Everything below waits for the solved puzzle, including the hint and the countdown.
  if (!cm::GetGlobalBoolIndirect(pObj, "PuzzleFlag")) return;
  // The state makes sure that the panel is switched off only once.
  if (pObj.state == kLocked) {
    pObj.state = kUnlocked;
    pObj.polygons.Disable(kPanel);
  }
  // Tried on each update after the puzzle is solved, because the wheel may be placed at any later
  // time.
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "WheelPlaced"), pObj, s04::kAskNeighbourHint);
  if (review_countdown::FallsDue(pObj)) {
    pObj.Achievements().CheckGotThemAll(pObj);
    pObj.Game().PromptForRating();
  }
}

void DescribeDoor(const LevelObject& pObj) {
  // The door gets its ordinary description unless it is sinking; then casual mode gives one text,
  // and the other modes a refusal with a different one.
  if (!s04::front_door::IsSinking(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (IsCasualMode(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2", kEventDisplayMode);
  } else {
    cm::ObjDoesNotWork(pObj);
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3", kEventDisplayMode);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return background::OnClick(pObj, kPorch, pName, pPolyNum);
  if (pPolyNum == kDoor) {
    DescribeDoor(pObj);
  } else if (pPolyNum == kPanel) {
    cm::LaunchPuzzle(pObj);
  } else {
    background::OnClick(pObj, kPorch, pName, pPolyNum);
    // The mark is set for bare clicks that go to the background, not for the door or the panel.
    kHandOver.Mark(pObj);
  }
  // Every bare click counts as taken, whatever the background returned.
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  // The panel is asked first, so it shows the zoom cursor for an empty hand and does not fall
  // through to the background's choice.
  if (pPolyNum == kPanel) return CursorIf(pName.empty(), "CURSOR_ZOOM");
  return background::GetCursorInfo(kPorch, pPolyNum, pName);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kPorch>(pTable);
  // These handlers replace the ones from Setup and so must be set after it. Those for loading,
  // updates, clicks and the cursor pass on to the background themselves.
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc03_bg
