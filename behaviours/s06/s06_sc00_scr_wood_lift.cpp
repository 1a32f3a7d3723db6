// A load of wood that hangs from a lift. The dojo's sword cuts it down, and it comes to the bar by itself.

#include "behaviours/common/common.h"
#include "behaviours/s06/obstacle.h"

namespace qv::s06_sc00_scr_wood_lift {
namespace {

enum State { kHanging, kFalling, kDown };

void OnUpdate(LevelObject& pObj) {
  if (AdvanceAfterFade(pObj)) s06::obstacle::DropContent(pObj);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kDown) {
    s06::obstacle::DropContent(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
}

void Cut(LevelObject& pObj, LevelObject& pSword) {
  pObj.state = kFalling;
  UseOn(pSword, pObj);
  pObj.polygons.DisableAll();
  FadeToNextCell(pObj);
  pObj.Hints().Retire("QV_S06_SC0_HINT3");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1") || pObj.state != kHanging) return Refuse(pObj);
  Cut(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHanging>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kDown>;
}

}  // namespace qv::s06_sc00_scr_wood_lift
