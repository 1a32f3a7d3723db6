/*
 * Keeps carried objects of one name in a single slot, as a count on the object that owns it.
 * OnInit sends a newcomer towards the slot and OnUpdate follows the flight; TakeOne hands out a
 * piece or the owner itself, and OnUse counts down until the last item vanishes. The owner's data
 * holds the shared state: "StackCount", and "MergesUnderWay", from which AllowPickup derives
 * whether TakeOne may act.
 */
#include "behaviours/families/stack.h"

#include <algorithm>
#include <string>

#include "behaviours/families/carried_item.h"

namespace qv::stack {
namespace {

void ChangeCount(LevelObject& pOwner, int pAmount) {
  pOwner.data.Add("StackCount", pAmount);
  pOwner.Game().Logger().Write("Inc: [" + pOwner.name + "], [" + std::to_string(pOwner.id) + "]\n");
}

}  // namespace

void Setup(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<TakeOne>;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.Offer(op::IncrementStackCount, IncrementStackCount);
  pTable.Offer(op::AllowPickup, AllowPickup);
}

void OnInit(LevelObject& pObj) {
  carried::Materialise(pObj);
  pObj.data.Set("StackCount", 1);
  pObj.data.Set("AllowPickup", true);
  cm::MoveToSlotStackable(pObj, QvKeyToSlotTime, Trail::kOn);
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdateStackable(pObj);
  carried::FinishIfUsed(pObj);
  if (carried::IsDueForDeactivation(pObj)) cm::LeaveBar(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  // A count of 3 becomes 2 and the owner stays; a count of 1 becomes 0 and the owner vanishes.
  if (pObj.data.Add("StackCount", -1) > 0) return;
  carried::Vanish(pObj, pActingObj);
  PlayOwnSample(pObj, "KeyUsedSfxId");
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pName.empty() && pObj.data.Bool("AllowPickup") && !cm::IsFlyingToSlot(pObj), "CURSOR_GRAB");
}

void TakeOne(LevelObject& pObj) {
  if (pObj.position.IsMoving() || !pObj.data.Bool("AllowPickup")) return;
  const int count = pObj.data.Int("StackCount");
  Require(count > 0, "a stack's count is not above 0");
  // From 3, a clone comes into play and 2 remain. From 1, the owner itself is held and keeps its
  // count of 1, which OnUse then takes to 0.
  if (count > 1) {
    cm::SpawnObjectNoCheck(pObj, 0, pObj.position.Current(), "CloneObject");
    pObj.data.Add("StackCount", -1);
  } else {
    pObj.Stage().Hold(pObj);
  }
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void IncrementStackCount(LevelObject& pOwner) { ChangeCount(pOwner, 1); }

void DecrementStackCount(LevelObject& pOwner) { ChangeCount(pOwner, -1); }

void AllowPickup(LevelObject& pOwner, bool pAllow) {
  // Two merges raise the number to 2; the first arrival leaves 1 and pickup stays barred, the
  // second leaves 0 and allows it. An arrival without a start would give -1, which is raised to 0
  // so that the next merge still counts as 1.
  const int underWay = std::max(pOwner.data.Add("MergesUnderWay", pAllow ? -1 : 1), 0);
  pOwner.data.Set("MergesUnderWay", underWay);
  pOwner.data.Set("AllowPickup", underWay == 0);
}

bool IsFormOf(const LevelObject& pObj, std::string_view pHeldName, std::string_view pStackName) {
  // Two empty names would otherwise pass as equal in the next test.
  if (pHeldName.empty() || pStackName.empty()) return false;
  if (pHeldName == pStackName) return true;
  // While a piece is out, its stack keeps at least one item in the bar.
  const InventorySlot* stack = pObj.Bar().FindSlotByName(pStackName);
  return stack != nullptr && stack->owner != nullptr && stack->owner->data.String("CloneObject") == pHeldName;
}

}  // namespace qv::stack
