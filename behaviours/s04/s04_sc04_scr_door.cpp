// The front door from the side of the house, where it follows the crank.

#include "behaviours/common/common.h"
#include "behaviours/s04/front_door.h"

namespace qv::s04_sc04_scr_door {
namespace {

namespace front_door = s04::front_door;

// Moves the door one cell at a time towards the cell for the current height. OnUpdate starts a
// fade and enters kStepping; when the fade ends it goes back to kStill and compares again, so a
// height that changes midway is followed from the next step.
constexpr int kStepTime = 70;

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == front_door::kStill && cm::GetGlobalBoolIndirect(pObj, "DoorLockOpen"))
    pObj.drawMode = DrawMode::kSeparateImages;
  front_door::ShowCurrentHeight(pObj);
}

void PraiseOnceIfPropped(LevelObject& pObj) {
  if (pObj.data.Bool("PlayedGoodJobOnce") || !front_door::IsAtRest(pObj)) return;
  if (front_door::RodHeight(pObj) <= pObj.data.Int("EntryLevelThreshold")) return;
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  pObj.data.Set("PlayedGoodJobOnce", true);
}

void OnUpdate(LevelObject& pObj) {
  const int target = front_door::kCellsPerHeight * front_door::Height(pObj);
  if (pObj.state == front_door::kStepping) {
    if (IsFading(pObj)) return;
    pObj.state = front_door::kStill;
    // Short of the target, the next step waits for the next update. On it and at rest, the landing
    // sample plays and the praise check follows in the same call.
    if (pObj.cell != target || !front_door::IsAtRest(pObj)) return;
    PlaySample(pObj, "QvSFX_s4_sc4_Door_Hits_Ground");
  }

  if (pObj.cell == target) return PraiseOnceIfPropped(pObj);
  FadeToCell(pObj, pObj.cell + (pObj.cell < target ? 1 : -1), kStepTime);
  pObj.state = front_door::kStepping;
  PlaySample(pObj, "QvSFX_s4_sc4_Door_Falling");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  front_door::SetupView(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc04_scr_door
