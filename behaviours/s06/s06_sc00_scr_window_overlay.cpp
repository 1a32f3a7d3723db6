// A second click area in front of the window, which passes every click on to it.

#include "behaviours/common/common.h"
#include "behaviours/s06/window.h"

namespace qv::s06_sc00_scr_window_overlay {
namespace {

using namespace s06::window;

void OnUpdate(LevelObject& pObj) {
  if (pObj.state < kOpen && IsRopeTiedOn(pObj)) pObj.data.Set("KeyObject1HintShown", false);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  LevelObject* window = pObj.Stage().FindObject(pObj.data.String("OriginalObject"));
  if (window == nullptr) return false;
  // It would pass the click on to itself without end.
  Require(&window->Table() != &pObj.Table(), "\"OriginalObject\" names an overlay, not the window");
  if (!pName.empty() && pName == pObj.data.String("KeyObject1") && IsRopeTiedOn(pObj)) pObj.state = kOpen;
  return window->Table().OnClick(*window, pName, pActorObj, 0, 414, 304);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s06::window::Setup(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc00_scr_window_overlay
