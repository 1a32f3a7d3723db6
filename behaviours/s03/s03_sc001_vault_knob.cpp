// One of the fountain vault's four knobs. The right setting counts only once the guard room's parchment has been read.

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"
#include "behaviours/s03/hidden_knob.h"
#include "behaviours/s03/path.h"

namespace qv::s03_sc001_vault_knob {
namespace {

namespace knob = s03::hidden_knob;

constexpr KnobLock kLock = knob::Lock(1111, "QvSFX_s3_sc1_vault_knob_rotate");

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == knob::kHidden) {
    if (cm::GetGlobalIntIndirect(pObj, "VaultState") > s03::kVaultCovered) knob::Appear(pObj);
  } else if (pObj.state == knob::kAppearing) {
    knob::FinishAppearing(pObj);
  } else if (kLock.IsSolved(pObj) && cm::GetGlobalBoolIndirect(pObj, "HintPaperOpened")) {
    kLock.Open(pObj);
    pObj.data.Set("HintAlreadyShown", false);
  } else {
    KnobLock::EndTurn(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<knob::kHidden>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnKnobClickUntilOpen<kLock>;
}

}  // namespace qv::s03_sc001_vault_knob
