// At the neighbour's door. Having knocked, the player cannot leave until the door has opened and shut again.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc01_bg {
namespace {

// Follows the neighbour's door through two stage flags and closes the way back for as long as the
// visit lasts. A knock leads to kWaiting, the open door to kVisiting, and the end of the call to
// kFreeToLeave again. Sound, looks, exits and hints are left to the shared background, which both
// handlers here call.
enum State { kFreeToLeave, kWaiting, kVisiting };
enum Polygon { kWayBack, kFirstLook, kSecondLook };

constexpr Exit kExits[] = {Way(Only(kWayBack), "CURSOR_BACK")};
constexpr Look kLooks[] = {
    {.polygons = Only(kFirstLook, kSecondLook), .shift = 1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{13, "S04_SC1_EXIT_HOUSE", "back", kWayBack}};
constexpr Hint kHints[] = {{"QV_S04_SC1_HINT1", 1, {"sc01_neighbour_door", 0}}};
constexpr Background kDoorstep{
    .sound = {.ambience = s04::kOutdoorAmbience, .music = {.track = "MysteryPeace1"}},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons},
    .markers = kMarkers,
    .hints = kHints,
};

bool IsNeighbourCalled(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "BellRang"); }

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kDoorstep);
  const ExitMarker& wayBack = kMarkers[0];
  if (pObj.state == kFreeToLeave && IsNeighbourCalled(pObj)) {
    pObj.state = kWaiting;
    pObj.polygons.Disable(kSecondLook);
    // Only the marker goes at this point. The polygon stays on until the door opens, so a click on
    // it can still be answered with the text from OnClick.
    pObj.Stage().Exits().Remove(wayBack.level, wayBack.id);
  } else if (pObj.state == kWaiting && cm::GetGlobalBoolIndirect(pObj, "DoorIsOpen")) {
    pObj.state = kVisiting;
    pObj.polygons.Disable(kWayBack);
  } else if (pObj.state == kVisiting && !IsNeighbourCalled(pObj)) {
    // The call is over, so what the two earlier steps took away is put back together.
    pObj.state = kFreeToLeave;
    AddExitMarker(pObj, wayBack);
    pObj.polygons.Enable(kWayBack);
    pObj.polygons.Enable(kSecondLook);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // While the neighbour is called, a bare click outside the two looks ends here and does not reach
  // the background, which would take the exit.
  if (pName.empty() && !kLooks[0].polygons.Contains(pPolyNum) && IsNeighbourCalled(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
    return true;
  }
  return background::OnClick(pObj, kDoorstep, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kDoorstep>(pTable);
  // Set after Setup, so that these replace the shared handlers; each calls the one it replaces.
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc01_bg
