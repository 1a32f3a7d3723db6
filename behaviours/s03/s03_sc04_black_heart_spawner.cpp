// The black heart that the ghost leaves behind.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc04_black_heart_spawner {
namespace {

// Takes an object through the states in their written order, from hidden to gone. It can appear in
// two ways, on a level load once the ghost is laid to rest, or during play when "ActivatorFlag" is
// set. Updates wait for the fade-in before enabling its polygon and, after it is taken, for both
// the fade and the effect to end.
enum State { kHidden, kAppearing, kWaiting, kFadingAway, kGone };
enum Polygon { kHeart, kGlow };

void StartParticleSystem(LevelObject& pObj) {
  // Leaves a running effect alone, as this is called again on later loads. Without a named effect
  // the object is not marked as discovered here either.
  if (pObj.Effect().IsRunning() || !pObj.data.HasString("GlowParticleSystem")) return;
  pObj.discovered = true;
  pObj.Effect().Start(pObj.data.String("GlowParticleSystem"), kGlow);
}

void Appear(LevelObject& pObj) {
  pObj.state = kAppearing;
  FadeIn(pObj, QvMaterializeTime);
  StartParticleSystem(pObj);
}

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kHidden && s03::library::IsGhostLaidToRest(pObj)) {
    // On this way the hint flag keeps the true from OnInit, while the activator's way in OnUpdate
    // clears it.
    Appear(pObj);
  } else if (pObj.state == kAppearing || pObj.state == kWaiting) {  // a level change lost the glow
    StartParticleSystem(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag")) {
    pObj.data.Set("HintAlreadyShown", false);
    Appear(pObj);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kWaiting;
    pObj.polygons.Enable(kHeart);
  } else if (pObj.state == kFadingAway && !IsFading(pObj) && !pObj.Effect().IsRunning()) {
    pObj.state = kGone;
    pObj.done = true;
  }
}

void Take(LevelObject& pObj) {
  // If nothing could be spawned, the heart stays as it is and can be tried again.
  if (!SpawnHere(pObj)) return;
  // Counts on the order of State: kWaiting is 2, so this gives 3, kFadingAway, which OnUpdate
  // watches.
  ++pObj.state;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
  pObj.Effect().Stop();
  cm::DisableObject(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Take>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s03_sc04_black_heart_spawner
