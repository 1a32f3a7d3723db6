// The close-up of the laboratory's drawer.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc10_bg {
namespace {

constexpr Exit kExits[] = {BackFromCloseUp(Range(0, 2))};
constexpr ExitMarker kMarkers[] = {{1, "S01_SC1_EXIT_ZOOM", "back", 2}};
// This is a compile-time constant because Setup takes it as a template argument. The designated
// initializers must keep the order in which Background declares its members. The marker sits on
// polygon 2 and names level 1.
constexpr Background kLaboratoryCloseUp{
    .sound = s01::TowerSound({.track = "Ambient_WizardTowerTexture"}),
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = kNeverSparkles,
    .markers = kMarkers,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kLaboratoryCloseUp>(pTable); }

}  // namespace qv::s01_sc10_bg
