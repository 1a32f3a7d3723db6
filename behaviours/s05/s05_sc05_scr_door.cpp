// The door of the store room, which comes into view once the rubble has risen.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc05_scr_door {
namespace {

// Fades the door in on a global flag, then lets one click open it and a later one lead through.
// OnUpdate ends each fade and enables the polygon for the next step, so the leaf can be clicked
// after the door has appeared and the doorway after it has opened.
enum State { kHidden, kAppearing, kClosed, kOpening, kOpen };
enum Polygon { kLeaf, kDoorway };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeTotallyReallyShort);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kClosed;
    pObj.polygons.Enable(kLeaf);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kDoorway);
  }
}

void Open(LevelObject& pObj, int pPolyNum) {
  AddExitMarker(pObj, {6, "S05_SC5_ENTER_STOREROOM", "forward", kLeaf});
  pObj.state = kOpening;
  // Turns off the polygon that was clicked. The doorway comes on later, in OnUpdate.
  pObj.polygons.Disable(pPolyNum);
  cm::NextCellMulti(pObj);
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return s05::TurnAwayAtDoor(pObj, pObj.state == kOpen);
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen) {
    door::GoThrough(pObj, "QvSFX_s0_sc1_FootstepsGround");
  } else {
    // Reached with empty hands while the door is hidden, appearing or opening.
    return false;
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  // A closed door shows the grabbing hand, and an open one the door's own cursor.
  if (pObj.state == kClosed) return CursorIf(pName.empty(), "CURSOR_GRAB");
  return door::OwnCursorIf(pObj, pObj.state == kOpen && pName.empty());
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  // Relies on the order of State: hidden, appearing and closed sparkle, opening and open do not.
  return HoverSparkle(pObj.state < kOpening);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s05_sc05_scr_door
