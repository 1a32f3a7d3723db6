#pragma once

// The paper on the chamber's table sparkles for half a minute after every three minutes, in casual mode or not. The
// paper and its distant view share the time of the last change in the flag behind "Time", which the light switch sets
// first.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s00::paper_sparkle {

inline void OnInit(LevelObject& pObj) {
  pObj.state = spawner::kWaiting;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

inline void Update(LevelObject& pObj, std::string_view pSystemId) {
  if (pObj.state > spawner::kWaiting) return;

  const bool sparkling = pObj.Effect().IsRunning();
  const int now = pObj.Stage().ClockSeconds();
  if (now - (sparkling ? 30 : 180) <= cm::GetGlobalIntIndirect(pObj, "Time")) return;

  cm::SetGlobalValIndirect(pObj, "Time", now);
  if (sparkling) {
    pObj.Effect().Stop();
  } else {
    pObj.Effect().Start(pSystemId);
  }
}

}  // namespace qv::s00::paper_sparkle
