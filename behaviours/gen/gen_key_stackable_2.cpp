// A piece taken off the stack named by "OriginalObject". It appears on the pointer, and is either used or merges into
// the stack again.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/stack.h"

namespace qv::gen_key_stackable_2 {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("Used", false);
  pObj.data.Set("StackCount", 1);
  pObj.data.Set("AllowPickup", false);
  FadeIn(pObj, QvMaterializeTime);
  pObj.data.Set("DisappearOnSlot", true);
  pObj.Stage().Hold(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  PlayOwnSample(pObj, "KeyUsedSfxId");
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdateStackable(pObj, pObj.data.String("OriginalObject"));
  carried::FinishIfUsed(pObj);
  if (carried::IsDueForDeactivation(pObj)) {
    pObj.data.Set("Used", true);
    pObj.polygons.DisableAll();
    FadeOut(pObj, QvKeyVanishAfterUse);
  }
}

void MoveToSlot(LevelObject& pObj, int pTicks, Trail pTrail) {
  cm::MoveToSlotStackable(pObj, pTicks, pTrail, pObj.data.String("OriginalObject"));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  stack::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<DoNothing>;
  pTable.GetCursorInfo = PointerCursor;
  pTable.Offer(op::MoveToSlot, MoveToSlot);
}

}  // namespace qv::gen_key_stackable_2
