// The library's end room, where the racks hide the scale.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s03/library.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc06_bg {
namespace {

namespace library = s03::library;

// Describes the end room to the shared background code as a constant table and adds one step to
// its update: on SceneChange, the sum of the torches decides between the lit and the dark cell.
enum Cell { kDark, kLit };

constexpr Exit kExits[] = {Way(Only(0), "CURSOR_BACK", 1)};
constexpr ExitMarker kMarkers[] = {{6, "S03_SC6_EXIT_END", "back", 0}};
constexpr Background kEndRoom{
    .sound = s03::kLibrarySound,
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = SparklesInBothModes(~Only(0)),
    .markers = kMarkers,
};

void OnUpdate(LevelObject& pObj) {
  // Define installs this handler after Setup, so the shared update runs only because it is called
  // here.
  background::OnUpdate(pObj, kEndRoom);
  if (cm::TakeGlobalBoolIndirect(pObj, "SceneChange")) {
    library::ShowLighting(pObj, library::IsEndRoomLit(library::TorchSum(pObj)) ? kLit : kDark);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kEndRoom>(pTable);
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc06_bg
