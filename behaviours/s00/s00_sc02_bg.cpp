// The close-up of the entry room.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc02_bg {
namespace {

constexpr Exit kExits[] = {BackFromCloseUp(Range(0, 3))};
constexpr ExitMarker kMarkers[] = {{0, "S00_SC2_EXIT_01", "back", 0}};
constexpr Hint kHints[] = {{"QV_S00_SC2_HINT1", 1, {"Sc2_Scr_Book_With_Key", 0}, {"Sc2_Scr_Wire_Spawner", 0}}};
// Held objects are released over all polygons, and none of them sparkles. The marker and the hint
// belong to the table, so this level needs no OnInit of its own.
constexpr Background kCloseUp{
    .sound = s00::kMansionSound,
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = kNeverSparkles,
    .markers = kMarkers,
    .hints = kHints,
};

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kCloseUp>(pTable);
  // Assigned after Setup, so that this handler is the one in force. KeepMusic sets its flag and
  // does not call background::OnLevelExit, as the entry room's handler does.
  pTable.OnLevelExit = s00::KeepMusic;
}

}  // namespace qv::s00_sc02_bg
