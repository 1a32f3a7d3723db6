// The ground before the abandoned library. The two doors that lead on are objects of their own.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc02_bg {
namespace {

enum Polygon { kWayBack = 0, kScenery = 3, kClue = 4 };

constexpr PolygonSet kOwnSpots = Only(kWayBack, kScenery, kClue);
constexpr Exit kExits[] = {Way(Only(kWayBack), "CURSOR_BACK", 1)};
constexpr ExitMarker kMarkers[] = {{9, "S03_SC2_TOWARDS_LIBRARY_ENTRANCE", "back", kWayBack}};
constexpr Background kLibraryFront{
    .sound = s03::kJungleSound,
    .exits = kExits,
    .held = {.released = kOwnSpots},
    .sparkle = {.normal = ~kOwnSpots, .casual = ~kOwnSpots, .whileHolding = false},
    .markers = kMarkers,
};

// Its two descriptions leave the click untaken.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum == kScenery) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  if (pName.empty() && pPolyNum == kClue) ShowByMode(pObj, {"InfoStr2", "InfoTime2"}, {"InfoStr3", "InfoTime3"});
  return background::OnClick(pObj, kLibraryFront, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kLibraryFront>(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc02_bg
