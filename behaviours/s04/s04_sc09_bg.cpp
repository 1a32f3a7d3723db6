// The kitchen.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc09_bg {
namespace {

// Describes the kitchen in constant tables and leaves the behaviour to background::Setup. kKitchen
// is a template argument there, so it must remain a compile-time constant, as must the tables it
// refers to. Polygon 0 is the way out and is kept out of the sparkle.
constexpr int kWayOut = 0;
constexpr Exit kExits[] = {Way(Only(kWayOut), "CURSOR_LEFT"), Way(From(8))};
constexpr Look kLooks[] = {{.polygons = Range(1, 7), .shift = -1, .timeKey = "InfoTime1"}};
constexpr ExitMarker kMarkers[] = {{5, "S04_SC9_EXIT_KITCHEN", "left", kWayOut}};
constexpr Hint kHints[] = {
    {"QV_S04_SC9_HINT1", 9, {"sc09_scr_lighter_spawner", 0}},
    {"QV_S04_SC9_HINT2", 9, {"sc09_scr_candle_spawner", 0}},
    {"QV_S04_SC9_HINT3", 9, {"sc09_scr_glass_shards_spawner", 0}},
};
constexpr Background kKitchen{
    .sound = s04::kIndoorSound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = Only(kWayOut)},
    .sparkle = {.normal = ~Only(kWayOut)},
    .markers = kMarkers,
    .hints = kHints,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kKitchen>(pTable); }

}  // namespace qv::s04_sc09_bg
