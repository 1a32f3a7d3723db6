// The lawn before the inventor's house, and the entrance to the neighbour's. Only their exit markers differ.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc00_bg {
namespace {

constexpr Exit kExits[] = {
    s04::Way(Only(0), "CURSOR_BACK"),
    s04::Way(Only(1), "CURSOR_FORWARD"),
    s04::Way(Only(2, 7, 8), "CURSOR_ZOOM"),
    s04::Way(From(9)),
};
constexpr Look kLooks[] = {{.polygons = Range(3, 6), .textKey = "InfoStr1", .timeKey = "InfoTime1"}};
constexpr Background kOutdoors{
    .sound = {.ambience = s04::kOutdoorAmbience,
              .music = {.track = "MysteryPeace1", .firstWait = QvMusicFirstWaitTime}},
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = Range(0, 2)},
    .sparkle = {.normal = ~Only(0, 1, 2, 7)},
};

void OnInit(LevelObject& pObj) {
  if (pObj.name == "sc13_scr_bg_neighbour_entrance") {
    AddExitMarker(pObj, {12, "S04_SC0_MOVE_OUTSIDE", "back", 2});
    AddExitMarker(pObj, {1, "S04_SC0_ENTER_NEIGH_HOUSE", "forward", 1});
  } else if (pObj.name == "sc00_scr_bg_lawn") {
    AddExitMarker(pObj, {3, "S04_SC0_ENTER_HOUSE", "forward", 1});
    AddExitMarker(pObj, {12, "S04_SC0_PROCEED_OUTSIDE", "back", 0});
    AddExitMarker(pObj, {2, "S04_SC0_ENTER_CAR", "zoom", 2});
    AddExitMarker(pObj, {4, "S04_SC0_ENTER_LAWN_RIGHT", "zoom", 7});
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kOutdoors>(pTable);
  pTable.OnInit = OnInit;
}

}  // namespace qv::s04_sc00_bg
