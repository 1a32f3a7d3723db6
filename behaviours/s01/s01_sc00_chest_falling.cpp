// The chest that hangs over the study. Knocking it down makes the golem clear the stairs.

#include "behaviours/common/common.h"
#include "behaviours/s01/study_chests.h"

namespace qv::s01_sc00_chest_falling {
namespace {

// Knock reaches kFalling by adding one to kHanging, so the order matters.
enum State { kHanging, kFalling, kFallen };

constexpr int kImpactCell = 5;

void OnInit(LevelObject& pObj) {
  pObj.state = kHanging;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void HitGround(LevelObject& pObj) {
  pObj.Effect().Start("s01_sc0_chest_dust");
  PlaySample(pObj, "QvSFX_s1_sc0_chest_hits_ground");
  cm::SetGlobalValIndirect(pObj, "ChestFallsDown", true);
}

// The cell is compared before EndCellMultiTimed is called, so dust and sound go with the cell on
// show. The draw mode changes only when the run of cells is over.
void FallOn(LevelObject& pObj) {
  if (pObj.cell == kImpactCell) HitGround(pObj);
  if (!cm::EndCellMultiTimed(pObj)) return;
  pObj.state = kFallen;
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHanging) {
    // The sparkle depends on the flag behind "WhitePowderTaken", so the chest draws no attention
    // to itself earlier.
    cm::HintSparkle(pObj, cm::GetGlobalBoolIndirect(pObj, "WhitePowderTaken"),
                    {.firstWait = 420, .interval = 60, .system = "s01_sc0_chest_roof_hint"});
  } else if (pObj.state == kFalling && !IsFading(pObj)) {
    FallOn(pObj);
  }
}

// The polygon goes off first, so the chest cannot be knocked twice. "ActivatorFlag_01" is also the
// key by which the chest on the floor and the golem learn of the knock. It is set at once, while
// HitGround sets "ChestFallsDown" later, at the impact.
void Knock(LevelObject& pObj, LevelObject& pRod, int pPolyNum) {
  pObj.polygons.Disable(pPolyNum);
  cm::SetGlobalValIndirect(pObj, "ActivatorFlag_01", true);
  cm::NextCellMultiTimed(pObj);
  ++pObj.state;
  PlayOwnSample(pObj, "UseSoundId");
  UseOn(pRod, pObj);
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("KeyObject2HintShown", true);
  pObj.Hints().Retire("QV_S01_SC0_HINT2");
  // The golem adds this hint when it gives the rod before the fall.
  pObj.Hints().Retire("QV_S01_SC0_HINT4");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = s01::OnChestClick<Knock>;
}

}  // namespace qv::s01_sc00_chest_falling
