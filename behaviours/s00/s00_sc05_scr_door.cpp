// The study's door to the hall. Its number lock opens once the player has seen the photo.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/door.h"
#include "behaviours/families/music.h"
#include "behaviours/families/number_lock.h"

namespace qv::s00_sc05_scr_door {
namespace {

// Runs a door from locked to open. While it is locked, a click on the lock launches the number
// lock, and OnUpdate watches the global "PuzzleFlag" for the solution. Open then starts the
// animation, and the doorway becomes clickable when that has ended.
enum State { kLocked, kOpening, kOpen };
enum Polygon { kLock, kFrame, kDoorway };

void Open(LevelObject& pObj) {
  pObj.state = kOpening;
  pObj.Achievements().CheckGotThemAll(pObj);
  // Both go off so that the lock can't be launched again while the door opens. The doorway stays
  // out of use until the last cell.
  pObj.polygons.Disable(kLock);
  pObj.polygons.Disable(kFrame);
  cm::NextCellMulti(pObj);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
  music::PlayUnlessPlaying(pObj, "Mystery1");
  AddExitMarker(pObj, {6, "S00_SC5_TO_HALL", "up", kFrame});
  pObj.Hints().Retire("QV_S00_SC5_HINT1");
  pObj.Hints().Retire("QV_S00_SC5_HINT2");
  pObj.Hints().Retire("QV_S00_SC4_HINT00");
}

void OnUpdate(LevelObject& pObj) {
  // The state test makes Open run once, although the flag may stay set for later updates.
  if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "PuzzleFlag")) {
    Open(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kDoorway);
  }
}

bool Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kOpen) {
    door::WalkThrough(pObj);
    PlaySample(pObj, kFootstepsFloor);
  } else if (pObj.state == kLocked && pPolyNum == kFrame) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kLocked && pPolyNum == kLock) {
    number_lock::Launch(pObj);
  } else {
    // Reached while the door is opening, or for a polygon with no use in the current state; the
    // click then counts as unhandled.
    return false;
  }
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty()) return Touch(pObj, pPolyNum);
  // On the lock or frame a held object is refused; on the doorway it is sent back.
  if (pPolyNum != kDoorway) return Refuse(pObj);
  return SendBack(pObj);
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view) {
  return pPolyNum == kLock ? Cursor("CURSOR_ZOOM") : CursorIf(pPolyNum == kDoorway, "CURSOR_UP");
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject&, int pPolyNum, std::string_view) {
  return HoverSparkle(pPolyNum != kLock && pPolyNum != kFrame);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kLocked>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s00_sc05_scr_door
