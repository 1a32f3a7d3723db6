// The first thin passage, between the dojo and the second. Both ways are always open.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc04_bg_thin_passage_1 {
namespace {

// A passage described wholly by constants, with no handlers of its own: the background family does
// the work from the exits, looks and markers below, which all refer to the polygons by these
// numbers.
enum Polygon { kWayToDojo, kWayOn };

constexpr Exit kExits[] = {
    {.polygons = Only(kWayToDojo), .index = 1, .cursor = "CURSOR_LEFT", .sample = kFootstepsFloor},
    {.polygons = Only(kWayOn), .index = 2, .cursor = "CURSOR_FORWARD", .sample = kFootstepsFloor},
};
// Polygons 0 and 1 are the ways, so the looks begin at 2, which the shift of -1 takes to 1.
constexpr Look kLooks[] = {{.polygons = Range(2, 4), .shift = -1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{2, "S06_SC4_EXIT_PASSAGE1", "left", kWayToDojo},
                                   {5, "S06_SC4_ENTER_PASSAGE2", "forward", kWayOn}};

constexpr Background kPassage{
    .sound = s06::kMonasterySound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = From(2), .taken = kAllPolygons},
    .markers = kMarkers,
};

}  // namespace

// The description is a template argument, so it must stay a compile-time constant.
void Define(BehaviourTable& pTable) { background::Setup<kPassage>(pTable); }

}  // namespace qv::s06_sc04_bg_thin_passage_1
