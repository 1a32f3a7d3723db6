// A drilled key, whose weight is the code of its notches. The lit candle turns it into a wax key of the same weight.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/key_drill.h"

namespace qv::s04_sc10_inv_processed_key {
namespace {

void OnInit(LevelObject& pObj) {
  s04::InitProcessedKey(pObj);
  pObj.data.Set("KeyObject1HintShown", true);
}

void PressIntoWax(LevelObject& pObj, LevelObject& pCandle) {
  const int weight = pObj.data.Int("KeyWeight");
  cm::SetGlobalValIndirect(pObj, "KeyWeightTransferred", weight);
  if (!SpawnHere(pObj, "SpawnObject1")) return cm::SetGlobalValIndirect(pObj, "KeyWeightTransferred", 0);
  // The candle adds a hint to try the wax key in the lock, which takes no even weight.
  if (weight % 2 != 0) UseOn(pCandle, pObj);
  UseOn(pObj, pCandle);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  const bool isLitCandle = pName == pObj.data.String("KeyObject1") && cm::GetGlobalBoolIndirect(pObj, "PutInFire");
  if (!isLitCandle || pObj.position.IsMoving()) return Refuse(pObj);
  PressIntoWax(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc10_inv_processed_key
