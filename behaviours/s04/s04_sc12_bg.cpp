// The street in front of the inventor's house, where the stage begins.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc12_bg {
namespace {

// Describes the street as constant tables of exits, looks and markers, which the shared background
// code works from. OnLevelLoad and OnUpdate hand it the same kStreet and add a delayed
// introduction that opens once.
enum Polygon { kRoad, kToLawn, kToNeighbour };

constexpr Exit kExits[] = {
    Way(Only(kRoad), "CURSOR_FORWARD"),
    Way(Only(kToLawn), "CURSOR_LEFT"),
    Way(Only(kToNeighbour) | From(7)),
};
// These are the polygons that the exits leave free, as those take 0, 1, 2 and everything from 7
// on.
constexpr Look kLooks[] = {Sight(Range(3, 6), "InfoStr1", "InfoTime1")};
constexpr ExitMarker kMarkers[] = {
    {0, "S04_SC12_ENTER_LAWN", "left", kToLawn},
    {13, "S04_SC12_ENTER_NEIGHBOUR_HOUSE", "forward", kToNeighbour},
};
constexpr Background kStreet{
    .sound = {.ambience = s04::kOutdoorAmbience, .music = {.track = "MysteryPeace1"}, .fadesAmbience = true},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = Range(kRoad, kToNeighbour)},
    .sparkle = SparklesInBothModes(~Only(kRoad, kToLawn)),
    .markers = kMarkers,
    .startsStage = true,
};

struct Introduction {
  int aCount = 0;

  friend bool operator==(const Introduction&, const Introduction&) = default;
};

// The count starts again at every load, so leaving early does not shorten the next wait.
void OnLevelLoad(LevelObject& pObj) {
  Working<Introduction>(pObj) = {};
  background::OnLevelLoad(pObj, kStreet);
}

// Unlike others, this introduction shows only if the level data asks for it.
void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kStreet);
  if (!pObj.data.Bool("aShowLevelInfo") || pObj.data.Bool("LevelInfoShown")) return;
  // Ticks 1 to 24 return here, and the 25th opens the introduction. Setting the two flags below
  // then ends the counting, since either one stops the check above.
  if (++Working<Introduction>(pObj).aCount < 25) return;
  pObj.data.Set("aShowLevelInfo", false);
  pObj.data.Set("LevelInfoShown", true);
  level_intro::Open(pObj, "s04_sc12_LevelInfoStr");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kStreet>(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc12_bg
