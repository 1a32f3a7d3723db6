// The kitchen's second glass holder, which can be reached only while the flag behind "HolderOpen" holds.

#include "behaviours/common/common.h"
#include "behaviours/families/stack.h"

namespace qv::s04_sc09_scr_polarised_glass_holder {
namespace {

enum State { kEmpty, kFilling, kFilled };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kEmpty) {
    pObj.polygons.Set(0, cm::GetGlobalBoolIndirect(pObj, "HolderOpen"));
  } else {
    AdvanceAfterFade(pObj);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  // Its one key can name a stack, whose piece it takes as it takes the stack's last item.
  if (!stack::IsFormOf(pObj, pName, pObj.data.String("KeyObject"))) return Refuse(pObj);
  if (pObj.state == kEmpty) {
    UseOn(*pActorObj, pObj);
    pObj.state = kFilling;
    pObj.polygons.Disable(pPolyNum);
    FadeToNextCell(pObj);
  } else {
    RefuseAndRelease(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kEmpty>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kFilled>;
}

}  // namespace qv::s04_sc09_scr_polarised_glass_holder
