// The workshop's door to the mirror room. Once the right key has turned, a click opens it.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s04/turning.h"

namespace qv::s04_sc08_vault_door {
namespace {

// Polls the flag behind "VaultDoorOpen", a key that the lock's Unlock writes through as well, then
// lets one click open the door and another leave the level. Polygons gate the steps: the leaf is
// enabled at kUnlocked and disabled when the door starts to move, and the doorway is enabled once
// the pass is over.
enum State { kLocked = 0, kUnlocked = 2, kOpening, kOpen };
enum Polygon { kLeaf, kDoorway };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "VaultDoorOpen")) {
    pObj.state = kUnlocked;
    pObj.polygons.Enable(kLeaf);
    pObj.drawMode = DrawMode::kCyclingCells;
  } else if (pObj.state == kOpening && cell_cycle::IsPassOver(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kDoorway);
    PlaySample(pObj, "QvSFX_gen_GoodJob");
  }
}

void Open(LevelObject& pObj) {
  AddExitMarker(pObj, {11, "S04_SC8_ENTER_VAULT", "right", kDoorway});
  pObj.state = kOpening;
  s04::turning::StartFromCurrentCell(pObj);
  pObj.polygons.Disable(kLeaf);
  PlaySample(pObj, "QvSFX_s2_sc0_door_open");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) {
    // Over the doorway a held object is let go without a message; elsewhere the player is also
    // told that it does not work.
    if (pPolyNum != kDoorway) cm::ObjDoesNotWork(pObj);
    ReleaseHeld(pObj);
  } else if (pPolyNum == kLeaf && pObj.state == kUnlocked) {
    Open(pObj);
  } else if (pPolyNum == kDoorway && pObj.state == kOpen) {
    cm::LoadNextLevel(pObj, 1, "QvSFX_s0_sc1_FootstepsFloor");
  } else {
    // Reached, for example, by a bare click on the leaf while the door is locked or moving.
    return false;
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kDoorway) return CursorIf(pName.empty(), "CURSOR_RIGHT");
  return CursorIf(pName.empty() && pObj.state == kUnlocked, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kLocked>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kDoorway>;
}

}  // namespace qv::s04_sc08_vault_door
