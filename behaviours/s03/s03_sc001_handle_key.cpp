// The key to the guard room's small pulley. Its state counts the pieces that have been set into it.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s03_sc001_handle_key {
namespace {

constexpr int kComplete = 3;

void OnUpdate(LevelObject& pObj) {
  carried::OnUpdate(pObj);
  if (pObj.state == kComplete && !cm::GetGlobalBoolIndirect(pObj, "IsUsable")) {
    cm::SetGlobalValIndirect(pObj, "IsUsable", true);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject1")) {
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  }
  carried::Combine(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc001_handle_key
