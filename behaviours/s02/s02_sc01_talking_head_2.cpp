// The asking head whose shadow on the wall turns with it.

#include "behaviours/common/common.h"
#include "behaviours/s02/head.h"

namespace qv::s02_sc01_talking_head_2 {
namespace {

void MoveShadow(const LevelObject& pObj) { cm::SetGlobalValIndirect(pObj, "TriggerShadowChange", true); }

void Address(LevelObject& pObj) {
  s02::head::BeginAsking(pObj);
  MoveShadow(pObj);
}

void OnDialogComplete(LevelObject& pObj) {
  s02::head::CountAnswer(pObj);
  MoveShadow(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s02::head::Setup<Address, s02::head::Ask>(pTable);
  pTable.Offer(op::OnDialogComplete, OnDialogComplete);
}

}  // namespace qv::s02_sc01_talking_head_2
