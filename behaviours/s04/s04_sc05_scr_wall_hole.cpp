// The hole in the drawing room's wall. Behind a number lock, whose code the mirror room shows, it holds the vault's
// design.

#include "behaviours/common/common.h"
#include "behaviours/families/number_lock.h"

namespace qv::s04_sc05_scr_wall_hole {
namespace {

// Waits for two global flags in turn, WallHoleOpen and PuzzleFlag, and plays the opening after the
// first and the unlocking after the second. OnUpdate polls the flags and ends the moves, while
// clicks launch the puzzle or take the design. The states run one way, from kShut to kEmptied.
enum State { kShut, kOpening, kLocked, kUnlocking, kUnlocked, kEmptied };
enum Polygon { kLock, kDesign };

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  pObj.data.Set("HintAlreadyShown", true);
}

// The design cannot be taken yet: OnUpdate enables its polygon when this fade is over.
void Unlock(LevelObject& pObj) {
  pObj.polygons.Disable(kLock);
  pObj.state = kUnlocking;
  pObj.data.Set("HintAlreadyShown", false);
  FadeToNextCell(pObj);
  pObj.Hints().Retire("QV_S04_SC5_HINT5");
  pObj.Achievements().CheckGotThemAll(pObj);
}

void OnUpdate(LevelObject& pObj) {
  // Each flag is read only in the state that waits for it, so a PuzzleFlag set early takes effect
  // once kLocked is reached.
  if (pObj.state == kShut && cm::GetGlobalBoolIndirect(pObj, "WallHoleOpen")) {
    pObj.state = kOpening;
    cm::NextCellMulti(pObj);
    PlaySample(pObj, "QvSFX_s1_sc1_CupboardOpens");
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kLocked;
    pObj.polygons.Enable(kLock);
  } else if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "PuzzleFlag")) {
    Unlock(pObj);
  } else if (pObj.state == kUnlocking && !IsFading(pObj)) {
    pObj.state = kUnlocked;
    pObj.polygons.Enable(kDesign);
  }
}

void TakeDesign(LevelObject& pObj) {
  // A failed spawn leaves the state at kUnlocked and the polygon enabled, so the design stays in
  // the hole.
  if (!SpawnHere(pObj)) return;
  cm::SetGlobalValIndirect(pObj, "VaultPuzzleHintObtained", true);
  pObj.state = kEmptied;
  FadeToNextCell(pObj);
  pObj.polygons.Disable(kDesign);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kLocked && pPolyNum == kLock) {
    // The outcome does not come back through this call; OnUpdate picks it up from PuzzleFlag.
    number_lock::ChooseCode(pObj);
    cm::LaunchPuzzle(pObj);
  } else if (pObj.state == kUnlocked && pPolyNum == kDesign) {
    TakeDesign(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  if (pObj.state == kLocked) return CursorIf(pName.empty(), "CURSOR_ZOOM");
  return CursorIf(pObj.state == kUnlocked && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc05_scr_wall_hole
