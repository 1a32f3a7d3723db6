// The hall of talking heads.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/families/door.h"
#include "behaviours/s02/head.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc01_bg {
namespace {

constexpr int kWayBack = 0;

constexpr AmbienceHandOver kToOutside{.key = "DoFadeAmbient"};
constexpr ExitMarker kMarkers[] = {{0, "S02_SC1_TOWARDS_DISCIPLE", "back", kWayBack}};
// Every polygon but the way back may sparkle in the normal mode.
constexpr Background kHall{
    .sound = {.ambience = s02::kHouseAmbience, .music = s02::kMusic},
    .sparkle = {.normal = ~Only(kWayBack)},
    .markers = kMarkers,
    .marksStopMusic = true,
};

void OnLevelExit(LevelObject& pObj) { kToOutside.OnLevelExit(pObj); }

// No click is taken, not even the one that leaves the hall.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // This comes first, so that even a held object is not refused while a head turns.
  if (s02::head::IsHallBusy(pObj)) return false;
  if (!pName.empty()) return Refuse(pObj);
  if (pPolyNum == kWayBack) {
    door::GoThrough(pObj);
    // Only this way out marks the hand-over, which OnLevelExit then acts on. Leaving by another
    // door does not mark it.
    kToOutside.Mark(pObj);
  }
  return false;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  // The cursor follows the same two conditions as the click, so it promises no exit while the hall
  // is busy.
  return door::OwnCursorIf(pObj, pName.empty() && !s02::head::IsHallBusy(pObj));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kHall>(pTable);
  // These assignments must follow Setup, whose handlers they replace.
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s02_sc01_bg
