// The stock room, at the foot of the stairs below the bedroom.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc07_bg {
namespace {

// Describes the room as constant tables of exits, looks, markers and hints, which the shared
// background behaviour works from.
enum Polygon { kToBedroom, kToWorkshop };

constexpr Exit kExits[] = {Way(Only(kToBedroom), "CURSOR_FORWARD"), Way(Only(kToWorkshop), "CURSOR_RIGHT"),
                           Way(From(6))};
// The shift turns polygons 2 to 5 into 1 to 4, as the first two polygons are ways out.
constexpr Look kLooks[] = {{.polygons = Range(2, 5), .shift = -1}};
constexpr ExitMarker kMarkers[] = {{6, "S04_SC7_ENTER_BEDROOM", "forward", kToBedroom},
                                   {8, "S04_SC7_ENTER_WORKSHOP", "right", kToWorkshop}};
// Other behaviours retire these hints by the same literal ids: the glue spawner HINT2, the rack
// HINT3 and HINT4. An id changed here must change there too.
constexpr Hint kHints[] = {
    {"QV_S04_SC7_HINT1", 7, {"sc07_scr_mug_spawner2", 0}},
    {"QV_S04_SC7_HINT2", 7, {"sc07_scr_glue_spawner", 0}},
    {"QV_S04_SC7_HINT3", 7, {"sc07_scr_keys", 0}},
    {"QV_S04_SC7_HINT4", 7, {"sc07_scr_rods", 0}},
};
constexpr Background kStockRoom{
    .sound = {.ambience = s04::kIndoorAmbience, .music = {.track = "Ambient_InsideInventorHomeTexture"}},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = From(2), .taken = kAllPolygons},
    .sparkle = {.normal = From(2)},
    .markers = kMarkers,
    .hints = kHints,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kStockRoom>(pTable); }

}  // namespace qv::s04_sc07_bg
