// The one notch control of the key drill at which the hints point.

#include "behaviours/common/common.h"
#include "behaviours/s04/key_drill.h"

namespace qv::s04_sc10_notch_button {
namespace {

// Works a notch control through the shared notch code and adds the hints that go with it. Each
// update first lets the control do its own work, then may add the hint that points at the key
// slot. A click steps the state and has ApplyState carry it out.
void UpdateHints(LevelObject& pObj) {
  // The countdown is asked first, so it is called on every update, whether or not the button is
  // pressed.
  if (!s04::CountDownToHint(pObj) || !s04::notch_control::IsPressed(pObj) ||
      cm::GetGlobalBoolIndirect(pObj, "HintAdded"))
    return;
  pObj.Hints().Add({"QV_S04_SC10_HINT3", 10, {"sc10_key_slot", 0}});
  cm::SetGlobalValIndirect(pObj, "HintAdded", true);
  cm::SetGlobalValIndirect(pObj, "Hint2Added", true);
}

void OnUpdate(LevelObject& pObj) {
  s04::notch_control::OnUpdate(pObj);
  UpdateHints(pObj);
}

void Press(LevelObject& pObj) {
  ++pObj.state;
  pObj.data.Set("ObjectCurrentState", pObj.state);
  if (s04::notch_control::IsPressed(pObj) && cm::GetGlobalBoolIndirect(pObj, "Hint2Added"))
    pObj.Hints().Retire("QV_S04_SC10_HINT2");
  s04::notch_control::ApplyState(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Press>;
}

}  // namespace qv::s04_sc10_notch_button
