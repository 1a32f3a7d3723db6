// The corridor between the wizard room and the store room.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc05_bg_corridor {
namespace {

constexpr Look kLooks[] = {s05::LooksUpTo(3)};
constexpr ExitMarker kMarkers[] = {{4, "S05_SC5_EXIT_CORRIDOR", "back", 0}};
constexpr Background kCorridor{
    .sound = s05::kQuietRoomSound,
    .exits = s05::kOnlyWayBack,
    .looks = kLooks,
    .held = s05::kHeldInInnerRoom,
    .markers = kMarkers,
};

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kCorridor>(pTable);
  pTable.OnClick = s05::OnClickTakingAllBare<kCorridor>;
}

}  // namespace qv::s05_sc05_bg_corridor
