// One of the five knobs on the chamber's chest.

#include <string>

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"

namespace qv::s00_sc03_chest_knob {
namespace {

// Passes the updates and bare clicks of one knob on to a shared KnobLock, which reports the sum
// through LogSum to the game's log.
void LogSum(LevelObject& pObj, int pSum) {
  pObj.Game().Logger().Write("chest_knob: Sol: " + std::to_string(pSum) + " \n");
}

// Constant and shared by the knobs, so it can't hold progress; what changes must live outside it.
constexpr KnobLock kLock{.target = 11111, .helpInterval = 20, .sample = "QvSFX_s0_RotateKnobs", .onSolution = LogSum};

void OnUpdate(LevelObject& pObj) { kLock.OnUpdate(pObj); }

void Touch(LevelObject& pObj, int pPolyNum) { kLock.Turn(pObj, pPolyNum); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
}

}  // namespace qv::s00_sc03_chest_knob
