#pragma once

// An object that exists to show the particle system under "ParticleSystem".

#include "behaviours/common/common.h"

namespace qv::effect_object {

enum State { kWaiting, kShowing, kEnded };

inline void SpawnParticleSystem(LevelObject& pObj) { pObj.Effect().Start(pObj.data.String("ParticleSystem")); }

inline void Show(LevelObject& pObj) {
  pObj.state = kShowing;
  pObj.discovered = true;
  SpawnParticleSystem(pObj);
}

// Effects survive neither a level change nor a load.
inline void ShowAgain(LevelObject& pObj) {
  pObj.discovered = true;
  if (pObj.state == kShowing && !pObj.Effect().IsRunning()) SpawnParticleSystem(pObj);
}

inline void EndWithEffect(LevelObject& pObj) {
  if (pObj.state != kShowing || pObj.Effect().IsRunning()) return;
  pObj.state = kEnded;
  pObj.discovered = false;
  pObj.done = true;
}

}  // namespace qv::effect_object
