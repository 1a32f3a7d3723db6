// The lathe's size knob, which steps to and fro through the sizes 1 to "LastCell" + 1.

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe.h"

namespace qv::s04_sc14_size_button {
namespace {

// Steps a knob through its cells on bare clicks and publishes cell + 1 as the chosen size. OnInit
// publishes size 1, so the flag holds a value before the first click.
enum State { kResting, kStepping };

void PublishSize(const LevelObject& pObj) { cm::SetGlobalValIndirect(pObj, "RodWeightButton", pObj.cell + 1); }

void OnInit(LevelObject& pObj) {
  pObj.state = kResting;
  pObj.data.Set("Forward", true);
  pObj.cell = 0;
  PublishSize(pObj);
}

void OnUpdate(LevelObject& pObj) {
  // The size can be changed only until the lathe has been started.
  pObj.polygons.Set(0, s04::lathe::Run(pObj) <= s04::lathe::kRodIn);
  if (pObj.state == kStepping && !IsFading(pObj)) {
    pObj.state = kResting;
    pObj.polygons.Enable(0);
  }
}

void Step(LevelObject& pObj) {
  pObj.state = kStepping;
  pObj.polygons.Disable(0);
  const bool forward = pObj.data.Bool("Forward");
  FadeToCell(pObj, pObj.cell + (forward ? 1 : -1), QvFadeAnotherTimeTotallyReallyShort);
  // The direction turns at either end. With "LastCell" 2 the cells run 0, 1, 2, 1, 0, and the
  // sizes 1, 2, 3, 2, 1.
  if (pObj.cell == (forward ? pObj.data.Int("LastCell") : 0)) pObj.data.Set("Forward", !forward);
  PublishSize(pObj);
  PlaySample(pObj, "QvSFX_s4_sc14_knob_rotated");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Step>;
}

}  // namespace qv::s04_sc14_size_button
