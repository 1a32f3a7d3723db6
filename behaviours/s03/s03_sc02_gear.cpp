// The gear that turns while the library's big door opens.

#include <optional>

#include "behaviours/common/common.h"
#include "behaviours/s03/door_drive.h"

namespace qv::s03_sc02_gear {
namespace {

namespace drive = s03::door_drive;

void OnLevelLoad(LevelObject& pObj) {
  if (drive::TakeToken(pObj)) cm::NextCellMulti(pObj);
}

void OnUpdate(LevelObject& pObj) { drive::Move(pObj, std::nullopt); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<drive::kAtRest>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc02_gear
