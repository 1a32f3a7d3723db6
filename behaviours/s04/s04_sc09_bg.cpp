// The kitchen.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc09_bg {
namespace {

constexpr int kWayOut = 0;
constexpr Exit kExits[] = {{.polygons = Only(kWayOut), .cursor = "CURSOR_LEFT", .movementSound = true}};
constexpr Look kLooks[] = {{.polygons = Range(1, 7), .shift = -1, .timeKey = "InfoTime1"}};
constexpr ExitMarker kMarkers[] = {{5, "S04_SC9_EXIT_KITCHEN", "left", kWayOut}};
constexpr Hint kHints[] = {
    {"QV_S04_SC9_HINT1", 9, {"sc09_scr_lighter_spawner", 0}},
    {"QV_S04_SC9_HINT2", 9, {"sc09_scr_candle_spawner", 0}},
    {"QV_S04_SC9_HINT3", 9, {"sc09_scr_glass_shards_spawner", 0}},
};
constexpr Background kKitchen{
    .sound = s04::kIndoorSound, .exits = kExits, .looks = kLooks, .markers = kMarkers, .hints = kHints};

// A polygon beyond the look spots is a way out with keys of its own.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (background::OnClick(pObj, kKitchen, pName, pPolyNum)) return true;
  if (!pName.empty()) return false;
  s04::LeaveByPolygon(pObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kKitchen>(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc09_bg
