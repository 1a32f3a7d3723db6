// The monastery's entrance, where the stage begins. Its only way on is the window's.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"

namespace qv::s06_sc00_bg_monastery_entrance {
namespace {

// It does not sparkle, and sends a held object back without a word.
enum Polygon { kSilentSpot = 8 };

constexpr Look kLooks[] = {{.polygons = kAllPolygons, .shift = 1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr Hint kHints[] = {{"QV_S06_SC0_HINT1", 0, {"sc00_scr_pick_axe_spawner", 0}}};

constexpr Background kEntrance{
    .sound = {.ambience = "Ambient_MonasteryExteriorFX",
              .music = {.track = "Suspense2", .firstWait = QvMusicFirstWaitTime},
              .fadesAmbience = true},
    .looks = kLooks,
    .held = {.released = Only(kSilentSpot), .taken = Only(kSilentSpot)},
    .sparkle = {.normal = ~Only(kSilentSpot)},
    .hints = kHints,
    .startsStage = true,
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kEntrance>(pTable); }

}  // namespace qv::s06_sc00_bg_monastery_entrance
