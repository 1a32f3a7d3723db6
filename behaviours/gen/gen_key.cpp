// The plain carried object: a key, a tool or an ingredient that is gone after one use.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::gen_key {
namespace {

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  cm::DisableHint(pObj);
  carried::PlayUsedSample(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnUse = OnUse;
}

}  // namespace qv::gen_key
