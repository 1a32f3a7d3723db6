// The hook in the study, which one carried object pulls.

#include "behaviours/common/common.h"

namespace qv::s01_sc00_hook {
namespace {

// An empty-handed click on the waiting hook shows a text, while the object named by "KeyObject1"
// sets off Pull. Pull starts the fade and sets the completion flag at once, and OnUpdate moves the
// state on when the fade has ended.
enum State { kWaiting, kMoving, kPulled };

void OnUpdate(LevelObject& pObj) { AdvanceAfterFade(pObj); }

void Pull(LevelObject& pObj, LevelObject& pHeld, int pPolyNum) {
  pObj.state = kMoving;
  pObj.polygons.Disable(pPolyNum);
  FadeToNextCell(pObj);
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  cm::SetGlobalValIndirect(pObj, "CompletionFlag1", true);
  pObj.Stage().Zoom().ReturnToNormal(20);
  UseOn(pHeld, pObj);
  pObj.data.Set("KeyObject1HintShown", true);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    if (pObj.state == kWaiting) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  // The state is tested along with the name, so even the right object is refused once the hook has
  // moved, and Pull cannot be set off again.
  if (pName != pObj.data.String("KeyObject1") || pObj.state != kWaiting) return Refuse(pObj);
  Pull(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kWaiting>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s01_sc00_hook
