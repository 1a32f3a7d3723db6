// The approach from the clearance to the library, with an introduction whose text the level data names.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc08_bg {
namespace {

enum Polygon { kWayOn, kWayBack };

constexpr PolygonSet kWays = Only(kWayOn, kWayBack);

// Polygons 0 and 1 are the two ways, 2 to 5 belong to the looks below, and everything from 6 on is
// an exit again. A new look spot has to stay below 6 or move that bound.
constexpr Exit kExits[] = {
    Way(Only(kWayOn), "CURSOR_FORWARD", 1), Way(Only(kWayBack), "CURSOR_BACK", 2),
    Way(From(6)),  // only a bare click tells these from look spots
};
constexpr Look kLooks[] = {
    Sight(Only(2), "InfoStr1", "InfoTime1"),
    Sight(Only(3, 4), "InfoStr2", "InfoTime2"),
    Sight(Only(5), "InfoStr3", "InfoTime3"),
};
constexpr ExitMarker kMarkers[] = {
    {2, "S03_SC8_TOWARDS_CLEARANCE", "back", kWayBack},
    {3, "S03_SC8_TOWARDS_LIBRARY", "forward", kWayOn},
};
// kWays serves twice here, as the polygons released while something is held and, inverted, as the
// sparkle's normal area, so a change to it moves both.
constexpr Background kApproach{
    .sound = s03::kJungleSound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kWays},
    .sparkle = {.normal = ~kWays, .whileHolding = false},
    .markers = kMarkers,
};

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  level_intro::Reset(pObj);
  background::OnInit(pObj, kApproach);
}

void OnLevelLoad(LevelObject& pObj) {
  level_intro::Restore(pObj);
  background::OnLevelLoad(pObj, kApproach);
}

// The background has its turn first. The introduction opens only on a tick on which it falls due.
void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kApproach);
  if (level_intro::FallsDue(pObj)) level_intro::Open(pObj, pObj.data.String("LevelInfo"));
}

}  // namespace

// Setup has to come first, since the assignments after it replace entries of the table. The
// replacements for init, level load and update therefore call the background's own handlers
// themselves.
void Define(BehaviourTable& pTable) {
  background::Setup<kApproach>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = level_intro::Restore;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc08_bg
