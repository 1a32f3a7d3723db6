// The cover over the first mirror, which opens by itself and is then gone.

#include "behaviours/common/common.h"
#include "behaviours/s04/cursors.h"

namespace qv::s04_sc11_mirror1 {
namespace {

// Waits for the flag behind "ActivatorFlag1", plays the opening once and then reports through
// "SetFlag1" that the cover is gone. OnUpdate drives it all, and the states run one way.
enum State { kClosed, kOpening, kGone };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kClosed && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    // Leaving kClosed at once keeps a flag that stays set from starting the opening again.
    pObj.state = kOpening;
    cm::NextCellMultiTimed(pObj);
    PlayOwnSample(pObj, "OpeningSound");
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMultiTimed(pObj)) {
    pObj.data.Set("DisappearEnd", int{kOpening});
    pObj.drawMode = DrawMode::kFadeAppearDisappear;
    pObj.state = kGone;
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.GetCursorInfo = s04::GrabCursorAtRest;
}

}  // namespace qv::s04_sc11_mirror1
