// The bedroom, between the entrance and the dojo. Some time after its vault has been solved it asks for a rating.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/families/review_countdown.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc01_bg_bedroom {
namespace {

enum Polygon { kWayDown, kWayToDojo };

constexpr Exit kExits[] = {
    {.polygons = Only(kWayDown), .index = 1, .cursor = "CURSOR_DOWN", .sample = kFootstepsFloor},
    {.polygons = Only(kWayToDojo), .index = 2, .cursor = "CURSOR_FORWARD", .sample = kFootstepsFloor},
};
constexpr Look kLooks[] = {Sight(From(2), "InfoStr1", "InfoTime1")};
// Saves hold these ids, although they bear the entrance's number.
constexpr ExitMarker kMarkers[] = {{0, "S06_SC0_EXIT_ROOM", "down", kWayDown},
                                   {2, "S06_SC0_ENTER_DOJO", "forward", kWayToDojo}};
constexpr Hint kHints[] = {{"QV_S06_SC1_HINT1", 1, {"sc01_scr_crumbled_paper_spawner", 0}}};

constexpr Background kBedroom{
    .sound = {.ambience = s06::kIndoorAmbience, .music = {.track = "Suspense2"}},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons},
    .markers = kMarkers,
    .hints = kHints,
};

// The key holds the polygon of the exit that was taken last.
void OnLevelExit(LevelObject& pObj) {
  if (pObj.data.Int("NextLevelHasSameAmbience") == kWayDown) ambience::FadeOut(pObj);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kBedroom);
  if (cm::GetGlobalBoolIndirect(pObj, "VaultOpening") && review_countdown::FallsDue(pObj))
    pObj.Game().PromptForRating();
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum <= kWayToDojo) pObj.data.Set("NextLevelHasSameAmbience", pPolyNum);
  return background::OnClick(pObj, kBedroom, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kBedroom>(pTable);
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc01_bg_bedroom
