// The drawer in the laboratory's close-up. Its contents are objects of their own, which wait for its flag.

#include "behaviours/common/common.h"

namespace qv::s01_sc10_drawer {
namespace {

enum State { kClosed, kOpening, kOpen };

void OnInit(LevelObject& pObj) {
  pObj.state = kClosed;
  pObj.Hints().Add({"QV_S01_SC10_HINT00", 10, {"sc10_scr_cupboard", 0}});
}

void OnUpdate(LevelObject& pObj) {
  if (AdvanceAfterFade(pObj)) cm::SetGlobalValIndirect(pObj, "ActivatorFlag_01", true);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty() || pObj.state != kClosed) return false;
  pObj.state = kOpening;
  pObj.Hints().Retire("QV_S01_SC10_HINT00");
  pObj.polygons.DisableAll();
  FadeToNextCell(pObj);
  PlaySample(pObj, pObj.data.String("OpenSoundId"));
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kClosed>;
}

}  // namespace qv::s01_sc10_drawer
