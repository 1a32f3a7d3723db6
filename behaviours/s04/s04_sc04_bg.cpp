// The side of the house, with the front door's crank and the fuse box. The way back has no marker.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc04_bg {
namespace {

enum Polygon { kToFrontDoor, kWayBack };

constexpr Exit kExits[] = {Way(Only(kToFrontDoor), "CURSOR_FORWARD"), Way(Only(kWayBack), "CURSOR_BACK"),
                           Way(From(kWayBack + 1))};
constexpr ExitMarker kMarkers[] = {{3, "S04_SC3_TOWARDS_DOOR", "forward", kToFrontDoor}};
constexpr Background kSideOfHouse{
    .sound = {.ambience = s04::kOutdoorAmbience, .music = {.track = "Mystery2"}},
    .exits = kExits,
    .sparkle = SparklesInBothModes(From(kWayBack + 1)),
    .markers = kMarkers,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kSideOfHouse>(pTable); }

}  // namespace qv::s04_sc04_bg
