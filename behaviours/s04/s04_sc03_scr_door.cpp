// The front door from the front. Polygon k is the gap under it while the rod stands in hole k, and a gap that is high
// enough leads into the house.

#include "behaviours/common/common.h"
#include "behaviours/s04/front_door.h"

namespace qv::s04_sc03_scr_door {
namespace {

namespace door = s04::front_door;

// It stands on the highest gap, whichever one is open.
constexpr ExitMarker kWayIn{5, "S04_SC3_ENTER_HOUSE", "forward", 4};

void OnLevelLoad(LevelObject& pObj) {
  door::ShowCurrentHeight(pObj);
  pObj.polygons.DisableAll();
  if (door::RodHeight(pObj) > 0) pObj.polygons.Enable(door::RodHeight(pObj) - 1);
}

void UpdateMarker(LevelObject& pObj) {
  const bool walkable = door::RodHeight(pObj) >= door::kWalkableHeight;
  if (walkable == pObj.data.Bool("ExitShown")) return;
  if (walkable) {
    AddExitMarker(pObj, kWayIn);
  } else {
    pObj.Stage().Exits().Remove(kWayIn.level, kWayIn.id);
  }
  pObj.data.Set("ExitShown", walkable);
}

void OnUpdate(LevelObject& pObj) {
  UpdateMarker(pObj);
  if (pObj.state == door::kStill && door::IsSinking(pObj)) {
    FadeToPreviousCell(pObj);
    door::SetHeight(pObj, (pObj.cell + 1) / door::kCellsPerHeight);
    pObj.state = door::kStepping;
    PlaySample(pObj, "QvSFX_s4_sc3_Door_Falling");
  } else if (pObj.state == door::kStepping && !IsFading(pObj)) {
    pObj.state = door::kStill;
    if (door::IsAtRest(pObj)) PlaySample(pObj, "QvSFX_s4_sc4_Door_Hits_Ground");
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
  if (!pName.empty()) {
    ReleaseHeld(pObj);
    return false;
  }
  if (pPolyNum + 1 > pObj.data.Int("EntryLevelThreshold")) {
    Enter(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  door::SetupView(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc03_scr_door
