// The quill of the arcane study.

#include "behaviours/common/common.h"
#include "behaviours/families/quill.h"

namespace qv::s01_sc07_quill {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.cell = quill::kDry;
  quill::OnInit(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  quill::OnUse(pObj, pActingObj);
  // From now on the hints no longer point at the ink pot.
  if (quill::IsFilled(pObj)) pActingObj->data.Set("KeyObjectHintShown", true);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  quill::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
}

}  // namespace qv::s01_sc07_quill
