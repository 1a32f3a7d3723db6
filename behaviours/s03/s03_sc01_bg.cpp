// The clearance in the jungle, between the twisting path and the approach to the library.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc01_bg {
namespace {

// The polygon numbers tie together the tables of exits, looks and markers, which kClearance hands
// to the shared background code. Clicks go through the local OnClick, which may mark the ambience
// hand-over and then leaves the rest to background::OnClick. OnLevelExit passes the exit on to the
// same kHandOver.
enum Polygon { kWayBack, kWayOn, kScenery };

constexpr Exit kExits[] = {Way(Only(kWayBack), "CURSOR_BACK", 1), Way(Only(kWayOn), "CURSOR_FORWARD", 2)};
constexpr Look kLooks[] = {Sight(From(kScenery), "InfoStr1", "InfoTime1")};
constexpr ExitMarker kMarkers[] = {
    {0, "S03_SC1_TOWARDS_TWISTING_PATH", "back", kWayBack},
    {9, "S03_SC1_TOWARDS_LIBRARY", "forward", kWayOn},
};
constexpr Background kClearance{
    .sound = s03::kJungleSound,
    .exits = kExits,
    .looks = kLooks,
    .sparkle = {.whileHolding = false},
    .markers = kMarkers,
};
constexpr AmbienceHandOver kHandOver{.key = "DoFadeOutAmbient"};

void OnLevelExit(LevelObject& pObj) { kHandOver.OnLevelExit(pObj); }

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // A bare click on the way back makes the mark before the background handles the click, so it is
  // in place by the time the level is left. The way on makes no mark.
  if (pPolyNum == kWayBack && pName.empty()) kHandOver.Mark(pObj);
  return background::OnClick(pObj, kClearance, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kClearance>(pTable);
  // These assignments follow Setup so that the local handlers are the ones left in the table.
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc01_bg
