#pragma once

// The knobs of the fountain vault and the buttons of the pedestal, which are unseen until their lock is uncovered. A
// turn that wraps round to the first cell passes through kAppearing again.

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"

namespace qv::s03::hidden_knob {

enum State { kHidden, kAppearing, kReady, kTurning, kLockOpen = 20 };

constexpr KnobLock Lock(int pTarget, std::string_view pSample, void (*pOnSolution)(LevelObject&, int) = nullptr) {
  return {.target = pTarget, .helpInterval = 30, .sample = pSample, .openState = kLockOpen, .onSolution = pOnSolution};
}

inline void Appear(LevelObject& pObj) {
  pObj.state = kAppearing;
  FadeIn(pObj, QvMaterializeTime / 2.0);
}

// For kAppearing. True on the tick on which the knob becomes ready.
inline bool FinishAppearing(LevelObject& pObj) {
  if (IsFading(pObj)) return false;
  pObj.state = kReady;
  pObj.drawMode = DrawMode::kFrontFadeMulti;
  pObj.polygons.Enable(0);
  return true;
}

}  // namespace qv::s03::hidden_knob
