// The gallery, whose locked door leads to the wizard room.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc03_bg_gallery {
namespace {

constexpr Look kLooks[] = {{.polygons = Only(1, 2), .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{2, "S05_SC3_EXIT_GALLERY", "back", 0}};
constexpr Background kGallery{
    .sound = s05::kQuietRoomSound,
    .exits = s05::kWayBack,
    .looks = kLooks,
    .held = s05::kHeldInInnerRoom,
    .markers = kMarkers,
};

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kGallery>(pTable);
  pTable.OnClick = s05::OnClickWithUnmarkedExits<kGallery>;
}

}  // namespace qv::s05_sc03_bg_gallery
