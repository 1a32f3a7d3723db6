// A size button of the workshop's own lathe. It stays down until another one is pressed.

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe.h"

namespace qv::s04_sc08_size_button {
namespace {

namespace lathe = s04::lathe;

// Runs one button through up, going down, down and coming up. The buttons do not address one
// another: a press writes its "KnobWeight" to the global behind "RodWeightButton", and a button
// that is down rises when that value no longer matches its own.
enum State { kUp, kGoingDown, kDown, kComingUp };
enum Cell { kRaised, kPressed };

bool IsChosen(const LevelObject& pObj) {
  return cm::GetGlobalIntIndirect(pObj, "RodWeightButton") == pObj.data.Int("KnobWeight");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUp) {
    // Before the lathe has started, the polygon is left as it is; from then on it is off while the
    // lathe works.
    if (lathe::Run(pObj) >= lathe::kStarted) pObj.polygons.Set(0, !lathe::IsWorking(pObj));
  } else if (pObj.state == kGoingDown && !IsFading(pObj)) {
    pObj.state = kDown;
  } else if (pObj.state == kDown && !IsChosen(pObj)) {
    pObj.state = kComingUp;
    FadeToCell(pObj, kRaised);
  } else if (pObj.state == kComingUp && !IsFading(pObj)) {
    pObj.state = kUp;
    pObj.polygons.Enable(0);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty() || pObj.state != kUp) return Refuse(pObj);
  pObj.state = kGoingDown;
  // With weights 1 and 2, pressing 2 makes button 1 fail IsChosen on its next update.
  cm::SetGlobalValIndirect(pObj, "RodWeightButton", pObj.data.Int("KnobWeight"));
  pObj.polygons.Disable(0);
  FadeToCell(pObj, kPressed);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kDown>;
}

}  // namespace qv::s04_sc08_size_button
