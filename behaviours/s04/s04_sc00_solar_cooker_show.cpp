// A piece of scenery by the solar cooker, which has another look on the next visit once its flag is set.

#include "behaviours/common/common.h"

namespace qv::s04_sc00_solar_cooker_show {
namespace {

enum State { kBefore = 1, kAfter = 3 };

void OnLevelLoad(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag")) pObj.state = kAfter;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kBefore>;
  pTable.OnLevelLoad = OnLevelLoad;
}

}  // namespace qv::s04_sc00_solar_cooker_show
