// The start button of the workshop's own lathe. It can be pressed once a rod is in and a size is chosen.

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe.h"

namespace qv::s04_sc08_start_button {
namespace {

namespace lathe = s04::lathe;

enum State { kUp, kGoingDown, kDown, kComingUp };
enum Cell { kRaised, kPressed };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUp) {
    pObj.polygons.Set(0, lathe::Run(pObj) == lathe::kRodIn && cm::GetGlobalIntIndirect(pObj, "RodWeightButton") > 0);
  } else if (pObj.state == kGoingDown && !IsFading(pObj)) {
    pObj.state = kDown;
  } else if (pObj.state == kDown && !lathe::IsWorking(pObj)) {
    pObj.state = kComingUp;
    FadeToCell(pObj, kRaised);
  } else if (pObj.state == kComingUp && !IsFading(pObj)) {
    pObj.state = kUp;
  }
}

void Press(LevelObject& pObj) {
  FadeToCell(pObj, kPressed);
  ++pObj.state;
  pObj.polygons.Disable(0);
  lathe::Advance(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Press>;
  pTable.GetCursorInfo = GrabCursorIn<kDown>;
}

}  // namespace qv::s04_sc08_start_button
