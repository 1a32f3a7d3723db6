// The workshop. Some time after the jigsaw on its table has been solved, it asks for a rating.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/review_countdown.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc08_bg {
namespace {

// Describes the room in constant tables, which kWorkshop gathers for background::Setup. OnUpdate
// runs the shared background update first and then checks whether the rating is due. Polygons 0 to
// 2 lead out or zoom in, so the sparkle starts at 3.
enum Polygon { kToStockRoom, kDrill, kLathe };

constexpr Exit kExits[] = {Way(Only(kToStockRoom), "CURSOR_LEFT"), Way(Only(kDrill, kLathe), "CURSOR_ZOOM"),
                           Way(From(7))};
constexpr Look kLooks[] = {{.polygons = Range(3, 6), .shift = -2}};
constexpr ExitMarker kMarkers[] = {
    {7, "S04_SC8_EXIT_WORKSHOP", "left", kToStockRoom},
    {14, "S04_SC8_ZOOM_LATHE", "zoom", kLathe},
    {10, "S04_SC8_ZOOM_KEYMAKER", "zoom", kDrill},
};
constexpr Background kWorkshop{
    .sound = s04::kIndoorSound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = Range(kToStockRoom, kLathe)},
    .sparkle = {.normal = From(kLathe + 1)},
    .markers = kMarkers,
};

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kWorkshop);
  // The flag is tested first, so FallsDue is not even called until the jigsaw is solved.
  if (cm::GetGlobalBoolIndirect(pObj, "JigsawSolved") && review_countdown::FallsDue(pObj))
    pObj.Game().PromptForRating();
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kWorkshop>(pTable);
  // Set after Setup, so that this handler is the one left in the table.
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc08_bg
