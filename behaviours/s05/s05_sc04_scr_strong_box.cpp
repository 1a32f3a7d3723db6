// The wizard's strong box. Its number lock opens once the player has seen the picture, and it gives one object.

#include "behaviours/common/common.h"
#include "behaviours/families/number_lock.h"

namespace qv::s05_sc04_scr_strong_box {
namespace {

// Leads the box from locked to empty. OnUpdate opens it when the puzzle's global flag is set, and
// later ends the fades, while Touch launches the lock or empties the box. The lock's polygon goes
// off as the box opens, and the content's comes on when the last cell is reached.
enum State { kLocked, kOpening, kOpen, kEmptying, kEmpty };
enum Polygon { kLock, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kLocked;
  pObj.data.Set("HintAlreadyShown", true);
}

void Open(LevelObject& pObj) {
  pObj.polygons.Disable(kLock);
  pObj.state = kOpening;
  pObj.data.Set("HintAlreadyShown", false);
  pObj.Achievements().CheckGotThemAll(pObj);
  cm::NextCellMulti(pObj);
  PlaySample(pObj, "QvSFX_s1_sc1_CupboardOpens");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "PuzzleFlag")) {
    Open(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kContent);
  } else if (pObj.state == kEmptying && !IsFading(pObj)) {
    pObj.state = kEmpty;
  }
}

void Empty(LevelObject& pObj) {
  // If nothing could be spawned, the box stays open with its content still clickable, so the
  // player can try again.
  if (!SpawnHere(pObj)) return;
  pObj.state = kEmptying;
  FadeToNextCell(pObj);
  pObj.polygons.Disable(kContent);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  // State and polygon must agree, so a click during opening or emptying does nothing.
  if (pObj.state == kLocked && pPolyNum == kLock) {
    number_lock::Launch(pObj);
  } else if (pObj.state == kOpen && pPolyNum == kContent) {
    Empty(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOpen>;
}

}  // namespace qv::s05_sc04_scr_strong_box
