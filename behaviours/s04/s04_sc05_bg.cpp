// The drawing room, with a handwritten book. Some time after the arcade machine has given its ball, it asks for a
// rating.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/families/book.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc05_bg {
namespace {

// Adds a book, an ambience hand-over and a countdown to the shared background behaviour. The
// handlers do their own part and, except for OnLevelExit and clicks or cursors on the book, pass
// the call on to background with kDrawingRoom. Define lets background::Setup fill the table first
// and then replaces entries, so a replaced handler has to call background itself to keep what it
// did.
enum Polygon { kWayOut, kToBedroom, kBook };

constexpr Exit kExits[] = {Way(Only(kWayOut), "CURSOR_BACK"), Way(Only(kToBedroom), "CURSOR_FORWARD"), Way(From(7))};
constexpr Look kLooks[] = {{.polygons = Range(3, 6), .shift = -2, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{3, "S04_SC5_EXIT_HOUSE", "back", kWayOut},
                                   {6, "S04_SC5_ENTER_BEDROOM", "forward", kToBedroom}};
constexpr Hint kHints[] = {{"QV_S04_SC5_HINT1", 5, {"sc05_scr_video_game", 0}},
                           {"QV_S04_SC5_HINT4", 5, {"sc05_scr_oil_can_spawner", 0}}};
constexpr Background kDrawingRoom{
    .sound = s04::kIndoorSound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = Only(kWayOut, kToBedroom)},
    .sparkle = {.normal = From(kBook), .casual = Only(kBook)},
    .markers = kMarkers,
    .hints = kHints,
};

constexpr AmbienceHandOver kHandOver{.key = "StopAmbientSound", .cleared = AmbienceHandOver::Cleared::kAtLevelLoad};

void OnLevelLoad(LevelObject& pObj) {
  kHandOver.OnLevelLoad(pObj);
  background::OnLevelLoad(pObj, kDrawingRoom);
}

void OnLevelExit(LevelObject& pObj) { kHandOver.OnLevelExit(pObj); }

// Unlike the other countdowns this one rests at 0, and ends by clearing its flag.
void CountDownToRating(LevelObject& pObj) {
  // Starting from 2, two updates bring the counter to 0 and the third shows the prompt. The start
  // value must not be negative, as it would only move further from 0.
  if (pObj.data.Int("Counter") != 0) {
    pObj.data.Add("Counter", -1);
    return;
  }
  pObj.Game().PromptForRating();
  // The counter stays at 0, so with the flag still set the prompt would come again on the next
  // update.
  cm::SetGlobalValIndirect(pObj, "BearingSpawned", false);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kDrawingRoom);
  if (cm::GetGlobalBoolIndirect(pObj, "BearingSpawned")) CountDownToRating(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum == kBook) {
    book::Open(pObj);
    return true;
  }
  // Marked before background::OnClick handles the exit. The way to the bedroom leaves no mark.
  if (pName.empty() && pPolyNum == kWayOut) kHandOver.Mark(pObj);
  return background::OnClick(pObj, kDrawingRoom, pName, pPolyNum);
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kBook) return CursorIf(pName.empty(), "CURSOR_ZOOM");
  return background::GetCursorInfo(kDrawingRoom, pPolyNum, pName);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kDrawingRoom>(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc05_bg
