// The study.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc05_bg {
namespace {

// Describes the study to the background family as tables of exits, looks, markers and hints.
// OnClick adds just the sound of leaving and hands every click on.
constexpr int kWayOut = 10;

// Names no sample, since OnClick plays the footsteps itself; one here would be a second sound for
// the same exit.
constexpr Exit kExits[] = {{.polygons = Only(kWayOut), .cursor = "CURSOR_FORWARD", .stopsEffect = true}};
constexpr Look kLooks[] = {{.polygons = Range(0, 9)}};
constexpr ExitMarker kMarkers[] = {{0, "S00_SC4_EXIT_00", "forward", kWayOut}};
constexpr Hint kHints[] = {{"QV_S00_SC5_HINT2", 4, {"Sc4_Scr_Photo", 0}}};
constexpr Background kStudy{
    .sound = s00::kMansionSound, .exits = kExits, .looks = kLooks, .markers = kMarkers, .hints = kHints};

// Here the footsteps come before the level switch.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum == kWayOut) PlaySample(pObj, kFootstepsFloor);
  return background::OnClick(pObj, kStudy, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kStudy>(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s00_sc05_bg
