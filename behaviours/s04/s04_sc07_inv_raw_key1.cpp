// A stack of raw keys. The lit candle turns one of them into another object, and is not used up by that.

#include "behaviours/common/common.h"
#include "behaviours/families/stack.h"

namespace qv::s04_sc07_inv_raw_key1 {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("KeyObject1HintShown", true);
  stack::OnInit(pObj);
}

bool CanGoInFire(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "PutInFire") && !pObj.position.IsMoving() && pObj.data.Bool("AllowPickup");
}

// The candle that holds it in the fire is the one on the pointer, let go when the last key is used.
void PutInFire(LevelObject& pObj, LevelObject& pCandle) {
  if (!SpawnHere(pObj, "SpawnObject1")) return;
  pObj.data.Set("KeyUsedSfxId", "QvSFX_gen_ObjectUsed");
  stack::OnUse(pObj, &pCandle);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    stack::TakeOne(pObj);
  } else if (pName == pObj.data.String("KeyObject1") && CanGoInFire(pObj)) {
    PutInFire(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  stack::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnClick;
  pTable.Offer(op::DecrementStackCount, stack::DecrementStackCount);
}

}  // namespace qv::s04_sc07_inv_raw_key1
