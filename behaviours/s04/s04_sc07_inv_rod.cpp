// A rod cut to length on the lathe. It takes its length over from the lathe, and tells it to the mirror frame.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/rod.h"

namespace qv::s04_sc07_inv_rod {
namespace {

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  pObj.data.Set("RodWeight", cm::GetGlobalIntIndirect(pObj, "RodWeightMade"));
  cm::SetGlobalValIndirect(pObj, "RodWeightMade", 0);
}

void TellLength(const LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "RodWeightTransferred", pObj.data.Int("RodWeight"));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!pName.empty() && pName == pObj.data.String("ReverseKeyObject1")) {
    // The frame on the rod does what the rod on the frame does.
    TellLength(pObj);
    return pActorObj->Table().OnClick(*pActorObj, pObj.name, &pObj, 0, 0, 0);
  }
  if (pName.empty() && !pObj.position.IsMoving()) TellLength(pObj);
  return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  Require(pActingObj != nullptr, "the cut rod is used on nothing");
  carried::Vanish(pObj, pActingObj);
  // The third mirror still needs a rod when this one only went into a bin.
  if (pActingObj->name == pObj.data.String("ReverseKeyObject1")) pObj.Hints().Retire("QV_S04_SC11_HINT1");
  carried::PlayUsedSample(pObj);
  op::OnRodUsed(*pActingObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc07_inv_rod
