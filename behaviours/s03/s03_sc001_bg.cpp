// The close-up of the fountain. All three of its polygons lead back to the path.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc001_bg {
namespace {

constexpr Exit kExits[] = {Way(Only(0, 2), "CURSOR_BACK", 1), Way(Only(1), "CURSOR_POINTER", 1)};
constexpr ExitMarker kMarkers[] = {{0, "S03_SC1_EXIT_FOUNTAIN_VAULT", "back", 2}};
constexpr Background kFountain{
    .sound = {.ambience = "Ambient_OutsideAHouseFX", .music = {.track = "MysteryPeace1"}},
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = SparklesInBothModes(From(3)),
    .markers = kMarkers,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kFountain>(pTable); }

}  // namespace qv::s03_sc001_bg
