// The keeper's safe. A slider puzzle opens it, and one click takes out both objects that it holds.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc02_scr_safe_slider {
namespace {

// OnClick compares these by order: below kOpen it tries the lock, above it the click is left
// unhandled. A new state must fit that order.
enum State { kLocked, kOpening, kOpen, kEmptying, kEmpty };
enum Polygon { kLock, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kLocked;
  pObj.data.Set("HintAlreadyShown", true);
}

// "SafeOpening" holds the name of a flag. This reads the flag behind it, while TryLock gives the
// name itself to the panel.
bool IsSolved(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "SafeOpening"); }

void Open(LevelObject& pObj) {
  pObj.Hints().Add({"QV_S05_SC2_HINT1", 2, {"sc02_scr_cupboard", 0}});
  pObj.state = kOpening;
  pObj.Achievements().CheckGotThemAll(pObj);
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(kLock);
  PlaySample(pObj, "QvSFX_s0_sc3_chest_open");
}

// cm::EndCellMulti is not called while a fade still runs. The content polygon opens once both
// conditions hold.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kLocked && IsSolved(pObj)) {
    Open(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.data.Set("HintAlreadyShown", false);
    pObj.polygons.Enable(kContent);
  } else if (pObj.state == kEmptying && !IsFading(pObj)) {
    pObj.state = kEmpty;
  }
}

// Once the puzzle is solved, a click during the opening is taken but does not bring the panel up
// again.
void TryLock(LevelObject& pObj) {
  if (IsSolved(pObj)) return;
  pObj.Panels().OpenSafeSlider(pObj, pObj.data.String("SafeOpening"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

// If SpawnBothHere returns false, the state stays kOpen, so a further click can give what is left.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state > kOpen) return false;
  if (pObj.state < kOpen) {
    TryLock(pObj);
  } else if (s05::SpawnBothHere(pObj)) {
    pObj.state = kEmptying;
    ShowEmptied(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  return pObj.state == kLocked ? Cursor("CURSOR_ZOOM") : CursorIf(pPolyNum == kContent, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s05_sc02_scr_safe_slider
