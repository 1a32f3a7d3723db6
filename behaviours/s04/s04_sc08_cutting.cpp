// The workshop's cutting corner, which leads to its close-up. It is a second background of the level, with a track of
// its own, and leaves the stage's counter to the first.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/music.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc08_cutting {
namespace {

enum Polygon { kWayBack, kToCloseUp };

constexpr Exit kExits[] = {
    {.polygons = Only(kWayBack), .cursor = "CURSOR_BACK", .movementSound = true},
    {.polygons = Only(kToCloseUp), .cursor = "CURSOR_ZOOM", .movementSound = true},
    {.polygons = From(7), .movementSound = true},
};
constexpr Look kLooks[] = {Sight(Range(2, 6), "InfoStr1", "InfoTime1")};
constexpr ExitMarker kMarkers[] = {{15, "S04_SC8_ZOOM_CUTTING", "zoom", kToCloseUp}};
constexpr Background kCorner{
    .sound = {.ambience = s04::kIndoorAmbience, .music = {.track = "MysteryPeace1"}, .fadesAmbience = true},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kNoPolygon},
    .sparkle = SparklesInBothModes(~Only(kWayBack, kToCloseUp)),
    .markers = kMarkers,
};

void OnUpdate(LevelObject& pObj) { music::Update(pObj, kCorner.sound.music); }

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kCorner>(pTable);
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc08_cutting
