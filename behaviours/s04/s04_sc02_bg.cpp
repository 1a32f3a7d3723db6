// Inside the inventor's car.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc02_bg {
namespace {

// Fills one table that the shared background works from, with no handlers of its own. Polygons 0
// and 1 both lead out to the left, and the looks begin at 2, so these numbers must agree with the
// polygons of the level.
constexpr Exit kExits[] = {Way(Only(0, 1), "CURSOR_LEFT")};
constexpr Look kLooks[] = {{.polygons = Range(2, 5), .shift = -1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{0, "S04_SC2_EXIT_CAR", "left", 0}};
constexpr Hint kHints[] = {{"QV_S04_SC2_HINT2", 2, {"sc02_scr_handle", 0}}};
constexpr Background kCar{
    .sound = {.ambience = s04::kOutdoorAmbience, .music = {.track = "Mystery2"}, .fadesAmbience = true},
    .exits = kExits,
    .looks = kLooks,
    .markers = kMarkers,
    .hints = kHints,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kCar>(pTable); }

}  // namespace qv::s04_sc02_bg
