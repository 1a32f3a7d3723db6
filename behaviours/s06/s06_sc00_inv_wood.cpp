// The wood for the dojo's brazier. One other carried object earns a remark on it.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s06_sc00_inv_wood {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("KeyObject2HintShown", true);  // that remark is no step towards anything
  carried::OnInit(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject2"))
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  return ExplainAndRelease(pObj, "InfoStr1", "InfoTime1");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc00_inv_wood
