// The gallery, whose locked door leads to the wizard room.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc03_bg_gallery {
namespace {

// Describes the gallery as constant data and hands it to background::Setup, which fills the
// behaviour table from it. No function of its own runs here later, so a change to the room is a
// change to these tables.
constexpr Exit kExits[] = {s05::kWayBack, Way(From(3))};
constexpr Look kLooks[] = {{.polygons = Only(1, 2), .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{2, "S05_SC3_EXIT_GALLERY", "back", 0}};
constexpr Background kGallery{
    .sound = s05::kQuietRoomSound,
    .exits = kExits,
    .looks = kLooks,
    .held = s05::kHeldInInnerRoom,
    .sparkle = {.normal = From(1)},
    .markers = kMarkers,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kGallery>(pTable); }

}  // namespace qv::s05_sc03_bg_gallery
