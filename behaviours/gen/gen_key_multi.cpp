// A tool that wears out after "MaxKeyUses" uses. Until then it stays on the pointer.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::gen_key_multi {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("NumKeyUses", 0);
  carried::OnInit(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  if (carried::CountUse(pObj)) carried::Vanish(pObj, pActingObj);
  if (pObj.data.HasString("KeyUsedSfxId") || !pObj.data.Bool("KeyUsedQuiet")) carried::PlayUsedSample(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
}

}  // namespace qv::gen_key_multi
