// The lamp that is lit while the lathe runs.

#include "behaviours/common/common.h"

namespace qv::s04_sc14_light_on {
namespace {

// Fades a lamp in and out after the global "LatheMachineOn". The flag is read only in kOff and
// kLit, so a change during a fade is not lost but acted on once that fade has ended.
enum State { kOff, kComingOn, kLit, kGoingOff };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOff && cm::GetGlobalBoolIndirect(pObj, "LatheMachineOn")) {
    FadeIn(pObj, QvFadeAnotherTimeShort);
    pObj.state = kComingOn;
  } else if (pObj.state == kComingOn && !IsFading(pObj)) {
    pObj.state = kLit;
  } else if (pObj.state == kLit && !cm::GetGlobalBoolIndirect(pObj, "LatheMachineOn")) {
    FadeOut(pObj, QvFadeAnotherTimeShort);
    pObj.state = kGoingOff;
  } else if (pObj.state == kGoingOff && !IsFading(pObj)) {
    pObj.state = kOff;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.GetCursorInfo = GrabCursorIn<kLit>;
}

}  // namespace qv::s04_sc14_light_on
