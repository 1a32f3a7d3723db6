// The academy's entrance, where the stage begins: the way in to the keeper's chamber, and the stone circle's close-up.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc00_bg_entrance {
namespace {

constexpr Exit kExits[] = {
    {.polygons = Only(0), .index = 1, .cursor = "CURSOR_FORWARD", .movementSound = true},
    {.polygons = Only(1), .index = 2, .cursor = "CURSOR_ZOOM", .movementSound = true},
};
// Polygons 0 and 1 are the exits, so the looks begin at polygon 2.
constexpr Look kLooks[] = {{.polygons = From(2), .shift = -1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {
    {2, "S05_SC0_ENTER_KEEPERCHAMBER", "forward", 0},
    {1, "S05_SC0_ZOOM_STONECIRCLE", "zoom", 1},
};
// GiveRod in the rod spawner retires this hint by its id, so the two strings must stay equal.
constexpr Hint kHints[] = {{"QV_S05_SC0_HINT1", 0, {"sc00_scr_rod_spawner", 0}}};
constexpr Background kEntrance{
    .sound = {.ambience = s05::kOutdoorAmbience, .music = {.track = "Suspense1", .firstWait = QvMusicFirstWaitTime}},
    .exits = kExits,
    .looks = kLooks,
    .held = s05::kHeldAtThreshold,
    .sparkle = {.normal = ~Only(0, 1, 4)},
    .markers = kMarkers,
    .hints = kHints,
    .startsStage = true,
    .intro = "s05_sc00_bg4",
};

}  // namespace

// The two assignments come after Setup so that they have the last word. Setup and the click
// handler take the same kEntrance, which keeps them in agreement about exits and looks.
void Define(BehaviourTable& pTable) {
  background::Setup<kEntrance>(pTable);
  pTable.OnLevelExit = s05::FadeAmbienceAtThreshold;
  pTable.OnClick = s05::OnClickAtThreshold<kEntrance>;
}

}  // namespace qv::s05_sc00_bg_entrance
