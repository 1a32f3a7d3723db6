// The gallery's door to the wizard room, which a key unlocks.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/door.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc03_scr_door {
namespace {

// Takes the door from locked through opening to open, with the state deciding what a click does.
// Unlock starts the opening, OnUpdate ends it and enables the doorway, and from then on a bare
// click walks through.
enum State { kLocked, kOpening, kOpen };
enum Polygon { kLock, kDoorway, kFrame };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kOpening || IsFading(pObj)) return;
  // A tablet build took its single step in Unlock, so the end of the fade is enough there. Other
  // builds must also have come to the last cell.
  if (!pObj.Game().IsTabletBuild() && !cm::EndCellMulti(pObj)) return;
  pObj.state = kOpen;
  pObj.polygons.Enable(kDoorway);
}

void StepWithoutFade(LevelObject& pObj) {
  pObj.data.Set("FadingToNext", true);
  // The old cell must be stored before the increment, or it would name the new picture.
  pObj.data.Set("OldCell", pObj.cell);
  ++pObj.cell;
}

void Unlock(LevelObject& pObj, LevelObject& pKey) {
  AddExitMarker(pObj, {4, "S05_SC3_ENTER_WIZARDROOM", "left", kFrame});
  UseOn(pKey, pObj);
  pObj.state = kOpening;
  pObj.polygons.Disable(kLock);
  if (pObj.Game().IsTabletBuild()) {
    StepWithoutFade(pObj);
  } else {
    cm::NextCellMulti(pObj);
  }
  PlaySample(pObj, "QvSFX_s2_sc0_door_open");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (!pName.empty()) {
    // The right key is turned away too once the door has left kLocked, so a second click cannot
    // start the opening again.
    if (pObj.state != kLocked || pName != pObj.data.String("KeyObject")) {
      return s05::TurnAwayAtDoor(pObj, pObj.state == kOpen);
    }
    Unlock(pObj, *pActorObj);
  } else if (pObj.state == kOpen) {
    door::WalkThrough(pObj);
    PlayOwnSample(pObj, "MovementSound", kFootstepsFloor);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  // Relies on the order of State: kOpening and kOpen both pass.
  return door::OwnCursorIf(pObj, pPolyNum == kFrame && pObj.state >= kOpening);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kLocked>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleOnlyOver<kLock>;
}

}  // namespace qv::s05_sc03_scr_door
