// The numbers on the mirror room's wall, which show in white light. They open the hole in the drawing room's wall.

#include "behaviours/common/common.h"
#include "behaviours/s04/sunlight.h"

namespace qv::s04_sc11_numbers {
namespace {

void OnUpdate(LevelObject& pObj) { s04::beam_target::Update(pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = s04::beam_target::OnInit;
  pTable.OnLevelLoad = s04::beam_target::OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc11_numbers
