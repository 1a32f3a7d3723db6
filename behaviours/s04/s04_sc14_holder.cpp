// A clamp of the lathe, turned by a click or by the flag behind "ActivatorFlag". Every finished turn counts in the
// integer of the flag behind "SetFlag".

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe_screw.h"

namespace qv::s04_sc14_holder {
namespace {

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == s04::screw::kLoose && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag")) {
    pObj.state = s04::screw::kTurning;
    cm::NextCellMulti(pObj);
    PlayOwnSample(pObj, "HolderRotateSoundID");
  } else if (s04::screw::EndTurn(pObj)) {
    cm::AddGlobalIntIndirect(pObj, "SetFlag", 1);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s04::screw::Setup(pTable);
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc14_holder
