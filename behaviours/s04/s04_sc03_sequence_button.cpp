// One of the six buttons of the front door's combination.

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"

namespace qv::s04_sc03_sequence_button {
namespace {

constexpr KnobLock kLock{.target = 111111, .helpInterval = 30, .sample = "QvSFX_s0_sc2_BookOpen", .openState = 50};

void OnUpdate(LevelObject& pObj) { kLock.OnUpdate(pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnKnobClickUntilOpen<kLock>;
}

}  // namespace qv::s04_sc03_sequence_button
