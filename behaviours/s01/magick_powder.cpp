/*
 * Adapts the carried item to a powder that can be used again and again. Its particle effect runs
 * free until the powder first reaches its slot, and is then stopped and given back its usual
 * setting. Each use may spawn a puff and leaves the powder in play. Once the portal's flag is set,
 * OnUpdate makes the powder vanish and lets the carried family finish the removal.
 */
#include "behaviours/s01/magick_powder.h"

#include "behaviours/families/carried_item.h"

namespace qv::s01::magick_powder {
namespace {

enum State { kInPlay, kVanishing };

// Added to the powder's own position: one at (100, 100) asks for its puff at (122, 125), before
// the stage adjusts it.
constexpr Vec2 kPuffOffset{22, 25};

bool IsPortalReversed(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "PortalReversedFlag"); }

// The effect's setting is stored under "ParticlesFollow" before it is cleared, for SettleInSlot to
// restore.
void OnInit(LevelObject& pObj) {
  pObj.data.Set("ParticleSystemOn", false);
  // The trail of the first flight is to stay behind.
  pObj.data.Set("ParticlesFollow", pObj.effectFollows);
  pObj.effectFollows = false;
  carried::OnInit(pObj);
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.data.Bool("StayDiscovered")) pObj.discovered = true;
}

void OnUse(LevelObject& pObj, LevelObject*) {
  carried::PlayUsedSample(pObj);
  if (!pObj.data.HasString("SpawnObject")) return;
  pObj.Stage().Spawn({.name = pObj.data.String("SpawnObject"),
                      .position = pObj.position.Current() + kPuffOffset,
                      .adjustPosition = true});
}

// Runs at every arrival in the slot, but the part after the early return is for the first one.
// "ParticleSystemOn" records that it has been done, so later arrivals restore the depth and play
// the sound, no more.
void SettleInSlot(LevelObject& pObj) {
  pObj.data.Set("MovingToSlot", false);
  pObj.depth = pObj.data.Int("PrevZ");
  PlaySample(pObj, "QvSFX_gen_ObjectInInv");
  if (pObj.data.Bool("ParticleSystemOn")) return;

  if (!pObj.data.Bool("StayDiscovered")) pObj.discovered = false;
  pObj.Effect().Stop();
  pObj.effectFollows = pObj.data.Bool("ParticlesFollow");
  pObj.data.Set("ParticleSystemOn", true);
}

// A powder that has just arrived is settled before the portal is looked at. kVanishing keeps
// Vanish from being called again on the following updates.
void OnUpdate(LevelObject& pObj) {
  if (cm::HasReachedSlot(pObj)) SettleInSlot(pObj);
  if (!IsPortalReversed(pObj)) return;
  if (pObj.state == kInPlay) {
    pObj.state = kVanishing;
    carried::Vanish(pObj, nullptr);
  } else {
    carried::FinishIfUsed(pObj);
  }
}

// After the reversal a powder is on its way out, even when it is let go before its update has marked it used.
void OnUnMoused(LevelObject& pObj) {
  if (!IsPortalReversed(pObj)) carried::OnUnMoused(pObj);
}

}  // namespace

void Setup(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnUnMoused = OnUnMoused;
}

}  // namespace qv::s01::magick_powder
