// The dojo's bookshelf. The brazier's fire unlocks it; when the player comes back from putting its books in order, it
// slides aside and opens the way down.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/conditional_exit.h"
#include "behaviours/families/door.h"

namespace qv::s06_sc02_scr_bookshelf {
namespace {

// Passes through its states in order and never goes back, except through OnInit. OnUpdate starts
// the unlocking when the flag under "SetFlag1" is set and ends it with its fade. The slide begins
// only in OnLevelLoad, once "ActivatorFlag1" is set, and OnUpdate then carries it from cell to
// cell until the way down can be enabled.
enum State { kLocked, kUnlocking, kUnlocked, kSliding, kAside };
enum Polygon { kWayDown };
enum Cell { kLockedCell, kUnlockedCell, kFirstSlideCell };

void OnInit(LevelObject& pObj) {
  pObj.state = kLocked;
  pObj.cell = kLockedCell;
}

// A quick player can leave for the close-up before the unlocking is over.
void OnLevelLoad(LevelObject& pObj) {
  // The state test keeps a later visit from starting the slide again or adding a second exit
  // marker. Any state below 3 may go on, even kUnlocking.
  if (pObj.state >= kSliding || !cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) return;
  AddExitMarker(pObj, {4, "S06_SC2_ENTER_PASSAGE1", "down", kWayDown});
  pObj.Hints().Retire("QV_S06_SC1_HINT3");
  pObj.Hints().Retire("QV_S06_SC3_HINT1");
  pObj.Hints().Retire("QV_S06_SC3_HINT2");
  conditional_exit::Hide(pObj, "S06_SC2_ZOOM_DOJO");
  pObj.state = kSliding;
  // The cell is set outright because the unlocking may have been cut short. The slide starts from
  // cell 2 in either case.
  pObj.cell = kFirstSlideCell;
  cm::NextCellMulti(pObj, QvVanish10);
  PlaySample(pObj, "QvSFX_s6_sc2_almirah_slides_back");
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
}

void Unlock(LevelObject& pObj) {
  pObj.state = kUnlocking;
  FadeToCell(pObj, kUnlockedCell);
  PlaySample(pObj, "QvSFX_s6_sc2_almirah_unlock");
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2", kEventDisplayMode);
}

void OnUpdate(LevelObject& pObj) {
  // The flag can stay set, so the state test is what keeps the unlocking from starting over.
  if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "SetFlag1")) {
    Unlock(pObj);
  } else if (pObj.state == kUnlocking && !IsFading(pObj)) {
    pObj.state = kUnlocked;
  } else if (pObj.state == kSliding && !IsFading(pObj) && cm::EndCellMulti(pObj, QvVanish10)) {
    pObj.state = kAside;
    pObj.polygons.Enable(kWayDown);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return SendBack(pObj);
  if (pPolyNum != kWayDown) return false;
  door::WalkThrough(pObj);
  PlayOwnSample(pObj, "MovementSound", kFootstepsFloor);
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kWayDown && pName.empty(), "CURSOR_DOWN");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnMoused = DoNothing;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s06_sc02_scr_bookshelf
