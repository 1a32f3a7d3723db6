#pragma once

// What the plain and the timed buttons of the pedestal share.

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"
#include "behaviours/s03/hidden_knob.h"

namespace qv::s03::pedestal_button {

// The counter starts at 10000, so the weights must come to 1111.
constexpr KnobLock Lock(void (*pOnSolution)(LevelObject&, int)) {
  return hidden_knob::Lock(11111, "QvSFX_s3_sc5_pedestral_button_pressed", pOnSolution);
}

inline void OnInit(LevelObject& pObj) {
  pObj.state = hidden_knob::kHidden;
  cm::SetGlobalValIndirect(pObj, "ChestCounter", 10000);
}

// True on the tick on which the button has faded in.
inline bool Update(LevelObject& pObj, const KnobLock& pLock) {
  if (pObj.state == hidden_knob::kAppearing) return hidden_knob::FinishAppearing(pObj);
  if (pObj.state == hidden_knob::kHidden && cm::GetGlobalBoolIndirect(pObj, "PedestralOpen")) {
    hidden_knob::Appear(pObj);
  } else {
    pLock.OnUpdate(pObj);
  }
  return false;
}

}  // namespace qv::s03::pedestal_button
