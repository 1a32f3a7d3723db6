// A cast spell. It flies to its target on a curve, bursts, and then sets the flag behind "SetFlag1".

#include <string>

#include "behaviours/common/common.h"

namespace qv::gen_scroll_magic_effect {
namespace {

enum State { kFlying = 1, kBursting, kBurstFinished, kEnded };

Vec2 RequiredPoint(const LevelObject& pObj, const Key& pKeyX, const Key& pKeyY) {
  if (!pObj.data.HasInt(pKeyX) || !pObj.data.HasInt(pKeyY)) {
    FailInvariant("a spell effect lacks " + std::string(pKeyX.Text()) + " or " + std::string(pKeyY.Text()));
  }
  return Point(pObj.data.Int(pKeyX), pObj.data.Int(pKeyY));
}

void StartTrail(LevelObject& pObj) {
  pObj.Effect().Start(pObj.data.StringOr("TrailParticleSystem", "QV_PSYS_UNDYING_TRAIL_SCROLL"));
}

// Across at a constant speed; up or down at twice the average speed at first, which falls evenly to nothing.
void FlyToTarget(LevelObject& pObj) {
  constexpr double kTime = QvMoveTime100;
  const Vec2 centre = pObj.Stage().Zoom().AtNormalZoom(RequiredPoint(pObj, "TargetX", "TargetY"));
  const Vec2 target = centre - ImageOf(pObj, pObj.smallImage).cellSize / 2;
  const Vec2 distance = target - pObj.position.Current();
  const Vec2 velocity{distance.x / kTime, 2 * distance.y / kTime};
  pObj.position.MovePreset(target, velocity, (distance - velocity * kTime) * 2 / (kTime * kTime), kTime);
}

void OnInit(LevelObject& pObj) {
  pObj.state = kFlying;
  pObj.discovered = true;
  pObj.Stage().Zoom().ReturnToNormal(60);
  pObj.data.Set("MovingToSlot", true);  // for the engine, and for good
  StartTrail(pObj);
  FlyToTarget(pObj);
}

void OnLevelLoad(LevelObject& pObj) {
  pObj.discovered = true;
  if (pObj.state == kFlying && !pObj.Effect().IsRunning()) StartTrail(pObj);
}

// The close-up image puts the effect at a fixed place on the screen, wherever the flight ended.
void SpawnParticleSystemZoom(LevelObject& pObj, std::string_view pSystemId) {
  pObj.bigPosition = RequiredPoint(pObj, "ParticleX", "ParticleY");
  pObj.image = kCloseUpImage;
  pObj.Effect().Start(pSystemId, 0);
}

void Burst(LevelObject& pObj) {
  pObj.state = kBursting;
  pObj.Effect().Stop();
  SpawnParticleSystemZoom(pObj, pObj.data.StringOr("SparkleParticleSystem", "QV_PSYS_BURST_SCROLL"));
  pObj.polygons.DisableAll();
  PlayOwnSample(pObj, "MagickUsedSfxId", "QvSFX_gen_MagicHappens01");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kFlying && !pObj.position.IsMoving()) {
    Burst(pObj);
  } else if (pObj.state == kBursting && pObj.Effect().HasFinished()) {
    pObj.state = kBurstFinished;
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  } else if (pObj.state == kBurstFinished && !pObj.Effect().IsRunning()) {
    pObj.state = kEnded;
    pObj.discovered = false;
    pObj.done = true;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::gen_scroll_magic_effect
