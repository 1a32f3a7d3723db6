// A glow that pulses between "MinimumAlpha" and full opacity, and carries a particle effect.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"

namespace qv::gen_glow {
namespace {

enum State { kBrightening, kDimming };

constexpr int kGlowCell = 2;

// Starts one half of the pulse. With "MinimumAlpha" 100 and "TimeToChange" 30, opacity climbs from
// 100 to 255 in 30 ticks, then falls back in 30 more. Each half begins where the other ends, so
// the glow does not jump.
void Pulse(LevelObject& pObj, State pHalf) {
  const int least = pObj.data.Int("MinimumAlpha");
  const int ticks = pObj.data.Int("TimeToChange");
  pObj.state = pHalf;
  pObj.cell = kGlowCell;
  if (pHalf == kBrightening) {
    pObj.opacity.Start(least, 255, ticks);
  } else {
    pObj.opacity.Start(255, least, ticks);
  }
}

void OnInit(LevelObject& pObj) {
  pObj.discovered = true;
  effect_object::SpawnParticleSystem(pObj);
  Pulse(pObj, kBrightening);
}

void OnLevelLoad(LevelObject& pObj) {
  pObj.discovered = true;
  // Starts the effect only if none is running, so that entering the level does not double it.
  if (!pObj.Effect().IsRunning()) effect_object::SpawnParticleSystem(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (!IsFading(pObj)) Pulse(pObj, pObj.state == kBrightening ? kDimming : kBrightening);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::gen_glow
