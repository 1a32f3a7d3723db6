// The close-up of the arcane store's almirah. Both polygons lead back, but only the second shows it.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc08_bg {
namespace {

constexpr Exit kExits[] = {
    {.polygons = Only(0), .sample = "QvSFX_s0_sc1_FootstepsGround"},
    {.polygons = Only(1), .cursor = "CURSOR_BACK", .sample = "QvSFX_s0_sc1_FootstepsGround"},
};
constexpr ExitMarker kMarkers[] = {{6, "S01_SC8_EXIT_ZOOM", "back", 1}};
constexpr Background kAlmirahCloseUp{
    .sound = s01::TowerSound({.track = "Mystery2"}),
    .exits = kExits,
    .held = s01::kPolygon0SendsBack,
    .sparkle = SparklesInBothModes(~Only(1)),
    .markers = kMarkers,
    .marksStopMusic = true,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kAlmirahCloseUp>(pTable); }

}  // namespace qv::s01_sc08_bg
