// The close-up of the stone circle.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc01_bg_stone_circle {
namespace {

constexpr Exit kExits[] = {s05::kWayBack, Way(From(1))};
constexpr ExitMarker kMarkers[] = {{0, "S05_SC1_EXIT_ZOOM", "back", 0}};
constexpr Background kStoneCircle{
    .sound = {.ambience = s05::kOutdoorAmbience, .music = {.track = "Suspense1"}},
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = SparklesInBothModes(From(1)),
    .markers = kMarkers,
};
// Points at holder 1, which is set up with EarthHint::kSettled. PutIn retires the same id when an
// earth crystal goes into any holder.
constexpr Hint kEarthCrystalHint{"QV_S05_SC1_HINT2", 1, {"sc06_inv_earth_quartz", 0}, {"sc01_scr_crystal_holder1", 0}};

// Stands in the table in place of the background's handler, so it has to call
// background::OnLevelLoad itself.
void OnLevelLoad(LevelObject& pObj) {
  background::OnLevelLoad(pObj, kStoneCircle);
  if (s05::IsBarHintDue(pObj, kEarthCrystalHint)) pObj.Hints().Add(kEarthCrystalHint);
}

// The hint lasts for one visit. OnLevelLoad adds it again if it is still due.
void OnLevelExit(LevelObject& pObj) { pObj.Hints().Retire(kEarthCrystalHint.id); }

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kStoneCircle>(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
}

}  // namespace qv::s05_sc01_bg_stone_circle
