// The bedroom. The open trapdoor hides two of its look spots and brings three new ones.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc06_bg {
namespace {

enum State { kTrapdoorShut, kTrapdoorOpen };
enum Polygon { kWayBack };

constexpr Exit kExits[] = {Way(Only(kWayBack), "CURSOR_BACK")};
constexpr Look kLooks[] = {{.polygons = Range(1, 9), .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{5, "S04_SC6_EXIT_BEDROOM", "back", kWayBack}};
constexpr Background kBedroom{
    .sound = s04::kIndoorSound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = ~Only(kWayBack)},
    .markers = kMarkers,
};

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kBedroom);
  if (pObj.state != kTrapdoorShut || !cm::GetGlobalBoolIndirect(pObj, "TrapDoorOpen")) return;
  pObj.state = kTrapdoorOpen;
  for (const int polygon : {1, 5}) pObj.polygons.Disable(polygon);
  for (const int polygon : {7, 8, 9}) pObj.polygons.Enable(polygon);
}

// Every click is taken, also one that does nothing.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  background::OnClick(pObj, kBedroom, pName, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kBedroom>(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc06_bg
