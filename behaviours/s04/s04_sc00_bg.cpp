// The lawn before the inventor's house, and the entrance to the neighbour's. Only their exit markers differ.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc00_bg {
namespace {

// As on the lawn. At the neighbour's entrance the way ahead is his door, and the way back lies on the car's polygon.
enum Polygon { kToStreet, kAhead, kToCar, kToSide = 7 };

constexpr Exit kExits[] = {
    Way(Only(kToStreet), "CURSOR_BACK"),
    Way(Only(kAhead), "CURSOR_FORWARD"),
    Way(Only(kToCar, kToSide, 8), "CURSOR_ZOOM"),
    Way(From(9)),
};
constexpr Look kLooks[] = {Sight(Range(3, 6), "InfoStr1", "InfoTime1")};
constexpr Background kOutdoors{
    .sound = {.ambience = s04::kOutdoorAmbience,
              .music = {.track = "MysteryPeace1", .firstWait = QvMusicFirstWaitTime}},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = Range(kToStreet, kToCar)},
    .sparkle = {.normal = ~Only(kToStreet, kAhead, kToCar, kToSide)},
};

void OnInit(LevelObject& pObj) {
  if (pObj.name == "sc13_scr_bg_neighbour_entrance") {
    AddExitMarker(pObj, {12, "S04_SC0_MOVE_OUTSIDE", "back", kToCar});
    AddExitMarker(pObj, {1, "S04_SC0_ENTER_NEIGH_HOUSE", "forward", kAhead});
  } else if (pObj.name == "sc00_scr_bg_lawn") {
    AddExitMarker(pObj, {3, "S04_SC0_ENTER_HOUSE", "forward", kAhead});
    AddExitMarker(pObj, {12, "S04_SC0_PROCEED_OUTSIDE", "back", kToStreet});
    AddExitMarker(pObj, {2, "S04_SC0_ENTER_CAR", "zoom", kToCar});
    AddExitMarker(pObj, {4, "S04_SC0_ENTER_LAWN_RIGHT", "zoom", kToSide});
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kOutdoors>(pTable);
  pTable.OnInit = OnInit;
}

}  // namespace qv::s04_sc00_bg
