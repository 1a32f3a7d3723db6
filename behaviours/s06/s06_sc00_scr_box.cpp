// A box that a stage flag brings into view. A click opens it halfway and a tool the rest; then it gives one object.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s06_sc00_scr_box {
namespace {

// The order matters, because clicks and finished fades step to the next value: OpenFurther turns
// kShut into kLifting, and the end of that fade makes it kHalfOpen.
enum State { kHidden, kAppearing, kShut, kLifting, kHalfOpen, kBeingForced, kOpen, kBeingEmptied, kEmptied };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvMaterializeTime / 2.0);
  } else if (AdvanceAfterFade(pObj)) {
    // The box has finished fading into view, so the draw mode can now change for the fades from
    // cell to cell.
    if (pObj.state == kShut) pObj.drawMode = DrawMode::kFrontFadeMulti;
    if (pObj.state == kEmptied) {
      pObj.polygons.DisableAll();
    } else {
      // Gives back the click that OpenFurther took away for the length of the fade.
      pObj.polygons.Enable(0);
    }
  }
}

void OpenFurther(LevelObject& pObj) {
  ++pObj.state;
  pObj.polygons.DisableAll();
  FadeToNextCell(pObj);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kShut) {
    OpenFurther(pObj);
    PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  } else if (pObj.state != kOpen) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (TakeContent(pObj)) {
    // Set after a successful take; otherwise the box stays in kOpen and can be clicked again.
    pObj.state = kBeingEmptied;
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  // The tool works in kHalfOpen alone, so a shut box must first be lifted by a bare click.
  if (pName != pObj.data.String("KeyObject") || pObj.state != kHalfOpen) return Refuse(pObj);
  OpenFurther(pObj);
  ReleaseHeld(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kShut>;
}

}  // namespace qv::s06_sc00_scr_box
