// A book that is really a box: one click opens it, and another takes the trapdoor's key.

#include "behaviours/common/common.h"

namespace qv::s00_sc02_book {
namespace {

// A click starts kOpening, the end of the fade leads to kOpen, and taking the key leads to
// kEmptied, which nothing leaves.
enum State { kClosed, kOpening, kOpen, kEmptied };
enum Polygon { kCover, kContent };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpening && !IsFading(pObj)) pObj.state = kOpen;
}

void Open(LevelObject& pObj, int pPolyNum) {
  pObj.state = kOpening;
  // Clicks pass from kCover (0) to kContent (1) at once, but Touch ignores them until OnUpdate has
  // set kOpen.
  pObj.polygons.PassOn(pPolyNum);
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s0_sc1_Small_Metallic_Box_Opens");
}

void Take(LevelObject& pObj, int pPolyNum) {
  // If nothing is spawned, the book stays open with its content clickable, and the next click
  // tries again.
  if (!SpawnHere(pObj)) return;
  pObj.state = kEmptied;
  pObj.polygons.Disable(pPolyNum);
  FadeToNextCell(pObj);
  cm::DisableHint(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen) {
    Take(pObj, pPolyNum);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kContent>;
}

}  // namespace qv::s00_sc02_book
