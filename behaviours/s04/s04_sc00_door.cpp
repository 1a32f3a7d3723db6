// The front door as seen from the lawn. By the time the player is out here, it has dropped back onto the rod.

#include <algorithm>

#include "behaviours/common/common.h"
#include "behaviours/s04/front_door.h"

namespace qv::s04_sc00_door {
namespace {

namespace front_door = s04::front_door;

enum State { kAsPlaced = 0, kFollowingRod = 2 };

void OnLevelLoad(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "DoorStates")) return;
  pObj.state = kFollowingRod;
  pObj.cell = std::max(front_door::RodHeight(pObj), 0);
  if (front_door::IsSinking(pObj)) front_door::SetHeight(pObj, front_door::RodHeight(pObj));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kAsPlaced>;
  pTable.OnLevelLoad = OnLevelLoad;
}

}  // namespace qv::s04_sc00_door
