// A plain button of the pedestal.

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"
#include "behaviours/s03/hidden_knob.h"
#include "behaviours/s03/pedestal_button.h"

namespace qv::s03_sc05_pedestral_button {
namespace {

// Passes clicks and updates to the shared pedestal button code through one lock and adds only this
// callback. It goes by the object's name: two names retire a hint each, and a button with another
// name retires none.
void RetireHint(LevelObject& pObj, int) {
  if (pObj.name == "Sc5_scr_butoon2") pObj.Hints().Retire("QV_S03_SC6_HINT7");
  if (pObj.name == "Sc5_scr_butoon5") pObj.Hints().Retire("QV_S03_SC6_HINT8");
}

// It has to be a constant expression, since Define passes it on as a template argument.
constexpr KnobLock kLock = s03::pedestal_button::Lock(RetireHint);

void OnUpdate(LevelObject& pObj) { s03::pedestal_button::Update(pObj, kLock); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = s03::pedestal_button::OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnKnobClickUntilOpen<kLock>;
}

}  // namespace qv::s03_sc05_pedestral_button
