// A knob of the key drill, which stands for one notch.

#include "behaviours/common/common.h"
#include "behaviours/s04/key_drill.h"

namespace qv::s04_sc10_scr_knobs {
namespace {

void Press(LevelObject& pObj) {
  ++pObj.state;
  s04::notch_control::ApplyState(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnUpdate = s04::notch_control::OnUpdate;
  pTable.OnClick = OnBareClick<Press>;
}

}  // namespace qv::s04_sc10_scr_knobs
