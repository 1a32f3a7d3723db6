// The arcane store, at the end of the left hallway.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc06_bg {
namespace {

// Declares the arcane store as constant data and leaves its behaviour to the background family, so
// a change to its looks, markers or hints is made in these tables. kArcaneStore refers to the
// arrays, so they must stand before it.
constexpr Look kLooks[] = {{.polygons = Range(1, 6)}};
constexpr ExitMarker kMarkers[] = {{4, "S01_SC6_EXIT_ARCANE", "back", 0}};
constexpr Hint kHints[] = {{"QV_S01_SC6_HINT1", 6, {"sc6_scr_mug", 0}}};
constexpr Background kArcaneStore{
    .sound = s01::TowerSound({.track = "Mystery2"}),
    .exits = s01::kBackToHallway,
    .looks = kLooks,
    .held = s01::kPolygon0SendsBack,
    .markers = kMarkers,
    .hints = kHints,
    .marksStopMusic = true,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kArcaneStore>(pTable); }

}  // namespace qv::s01_sc06_bg
