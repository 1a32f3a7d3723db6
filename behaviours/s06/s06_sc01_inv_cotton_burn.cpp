// Burning cotton. Its fire goes with it wherever it is carried, until it burns out.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s06_sc01_inv_cotton_burn {
namespace {

enum State { kBurning, kBurntOut };

constexpr int kBurnTime = 40 * kTicksPerSecond;
constexpr cm::FlightStyle kFlight{.centring = cm::FlightStyle::Centring::kByResizeRatios, .scrollsBar = false};

void Kindle(LevelObject& pObj) { pObj.Effect().Start(pObj.data.String("ParticleSystemName")); }

// The fire takes the place of the trail.
void MoveToSlot(LevelObject& pObj, int pTicks, Trail) {
  cm::FlyToOwnSlot(pObj, pTicks, Trail::kOff, kFlight);
  Kindle(pObj);
}

// Unlike the common arrival, this one leaves the particle effect running.
void MoveToSlotUpdate(LevelObject& pObj) {
  if (!cm::HasReachedSlot(pObj)) return;
  pObj.data.Set("MovingToSlot", false);
  pObj.discovered = false;
  pObj.depth = pObj.data.Int("PrevZ");
  PlaySample(pObj, "QvSFX_gen_ObjectInInv");
}

void OnInit(LevelObject& pObj) {
  pObj.data.Set("DontAutoStopParticleSystem", true);
  pObj.tickCounter = 0;
  carried::OnInit(pObj);
}

void OnUpdate(LevelObject& pObj) {
  MoveToSlotUpdate(pObj);
  if (pObj.state == kBurning) {
    if (!pObj.Effect().IsRunning()) Kindle(pObj);
    if (pObj.tickCounter > kBurnTime) {
      pObj.state = kBurntOut;
      UseOn(pObj, pObj);  // used up by itself, it lets the pointer go only if it is on it
    }
  }
  carried::FinishIfUsed(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(op::MoveToSlot, MoveToSlot);
}

}  // namespace qv::s06_sc01_inv_cotton_burn
