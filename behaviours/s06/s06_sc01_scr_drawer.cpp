// The bedroom's drawer. One click opens it, and another takes its content.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s06_sc01_scr_drawer {
namespace {

// The first click starts a fade, and OnUpdate enables the content once that fade has brought the
// state to kOpen. The next click moves on only if TakeContent succeeds, so a failed attempt can be
// repeated. Clicks in the other states do nothing.
enum State { kShut, kOpening, kOpen, kBeingEmptied, kEmptied };
enum Polygon { kHandle, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  // The state test keeps the content from being enabled again when the later fade, out of
  // kBeingEmptied, ends.
  if (AdvanceAfterFade(pObj) && pObj.state == kOpen) pObj.polygons.Enable(kContent);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kShut) {
    pObj.state = kOpening;
    pObj.data.Set("HintAlreadyShown", false);
    pObj.polygons.DisableAll();
    FadeToNextCell(pObj);
    PlaySample(pObj, "QvSFX_s0_DrawerOpens");
  } else if (pObj.state == kOpen && TakeContent(pObj)) {
    pObj.state = kBeingEmptied;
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

}  // namespace qv::s06_sc01_scr_drawer
