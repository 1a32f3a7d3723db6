// A container that one click opens and another empties.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::gen_spawner_chest {
namespace {

enum State { kClosed, kOpening, kOpen, kEmptying, kEmpty };

// The passing states end here, once nothing fades. kOpening also needs cm::EndCellMulti to report
// the end of the cells, while kEmptying needs only the end of the fade.
void OnUpdate(LevelObject& pObj) {
  if (IsFading(pObj)) return;
  if (pObj.state == kOpening && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(pObj.data.Int("aNewPoly"));
  } else if (pObj.state == kEmptying) {
    pObj.state = kEmpty;
  }
}

void Open(LevelObject& pObj, int pPolyNum) {
  pObj.Effect().Stop();
  pObj.state = kOpening;
  pObj.polygons.Disable(pPolyNum);
  // Kept for OnUpdate, which enables that polygon when the opening is over: a click on polygon 0
  // stores 1.
  pObj.data.Set("aNewPoly", pPolyNum + 1);
  cm::NextCellMulti(pObj);
  PlayOwnSample(pObj, "OpenSoundId");
}

// Clicks while it opens or empties do nothing. If TakeContent returns false the state stays kOpen,
// so a later click tries again.
void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen && TakeContent(pObj)) {
    pObj.state = kEmptying;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorIn<kOpen>;
}

}  // namespace qv::gen_spawner_chest
