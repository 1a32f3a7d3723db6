#pragma once

// The sunlight that falls through the kitchen's glass holder into the mirror room.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s04 {

// The values of the flag behind "IndexOfState".
enum LightColour { kWhiteLight = 1, kYellowLight = 2 };

// An effect that lasts as long as light falls on its object, which keeps track of it in "ParticlesActive".
namespace glow {

inline bool IsOn(const LevelObject& pObj) { return pObj.data.Bool("ParticlesActive"); }

inline void Start(LevelObject& pObj, std::string_view pSystemId) {
  pObj.Effect().Start(pSystemId);
  pObj.data.Set("ParticlesActive", true);
}

inline void Stop(LevelObject& pObj) {
  pObj.Effect().StopAtOnce();
  pObj.data.Set("ParticlesActive", false);
}

}  // namespace glow

// Something on the wall that glows with "ParticleSystem1" when the beam reaches it in the colour "ActiveState".
namespace beam_target {

inline bool IsReached(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01"); }

inline bool IsReachedInItsColour(const LevelObject& pObj) {
  return IsReached(pObj) && cm::GetGlobalIntIndirect(pObj, "IndexOfState") == pObj.data.Int("ActiveState");
}

inline void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

inline void OnLevelLoad(LevelObject& pObj) {
  if (IsReachedInItsColour(pObj)) {
    glow::Start(pObj, pObj.data.String("ParticleSystem1"));
  } else {
    glow::Stop(pObj);
  }
}

// Call it on every tick. True when the glow has started or stopped.
inline bool Update(LevelObject& pObj) {
  if (glow::IsOn(pObj) ? IsReached(pObj) : !IsReachedInItsColour(pObj)) return false;
  OnLevelLoad(pObj);
  return true;
}

}  // namespace beam_target
}  // namespace qv::s04
