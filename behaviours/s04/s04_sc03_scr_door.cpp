// The front door from the front. Polygon k is the gap under it while the rod stands in hole k, and a gap that is high
// enough leads into the house.

#include "behaviours/common/common.h"
#include "behaviours/families/conditional_exit.h"
#include "behaviours/s04/front_door.h"

namespace qv::s04_sc03_scr_door {
namespace {

namespace front_door = s04::front_door;

// It stands on the highest gap, whichever one is open.
constexpr ExitMarker kWayIn{5, "S04_SC3_ENTER_HOUSE", "forward", 4};

void OnLevelLoad(LevelObject& pObj) {
  front_door::ShowCurrentHeight(pObj);
  pObj.polygons.DisableAll();
  if (front_door::RodHeight(pObj) > 0) pObj.polygons.Enable(front_door::RodHeight(pObj) - 1);
}

void OnUpdate(LevelObject& pObj) {
  conditional_exit::ShowWhile(pObj, kWayIn, front_door::RodHeight(pObj) >= front_door::kWalkableHeight);
  if (pObj.state == front_door::kStill && front_door::IsSinking(pObj)) {
    FadeToPreviousCell(pObj);
    front_door::SetHeight(pObj, (pObj.cell + 1) / front_door::kCellsPerHeight);
    pObj.state = front_door::kStepping;
    PlaySample(pObj, "QvSFX_s4_sc3_Door_Falling");
  } else if (pObj.state == front_door::kStepping && !IsFading(pObj)) {
    pObj.state = front_door::kStill;
    if (front_door::IsAtRest(pObj)) PlaySample(pObj, "QvSFX_s4_sc4_Door_Hits_Ground");
  }
}

void Enter(LevelObject& pObj) {
  cm::LoadNextLevel(pObj, 1);
  PlayOwnSample(pObj, "MovementSound");
  if (pObj.data.Bool("AlreadyEntered")) return;
  pObj.data.Set("AlreadyEntered", true);
  cm::SetGlobalValIndirect(pObj, "PlayerEnteredHouse", true);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return SendBack(pObj);
  if (pPolyNum + 1 > pObj.data.Int("EntryLevelThreshold")) {
    Enter(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  front_door::SetupView(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc03_scr_door
