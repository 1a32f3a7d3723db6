// A wax key that bears the marks of the vault's lock. A click in the bar shows them, and never picks it up.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/hint_paper.h"
#include "behaviours/families/stack.h"

namespace qv::s04_sc08_inv_used_wax_key {
namespace {

void Examine(LevelObject& pObj) { pObj.Panels().OpenPicture(pObj, pObj.data.String("UseLessFlag")); }

void OnLevelExit(LevelObject& pObj) {
  if (IsCasualMode(pObj)) carried::DestroyOnLevelExit(pObj);
}

// This stack hands out no pieces, so it need not count the merges under way.
void AllowPickup(LevelObject& pObj, bool pAllow) { pObj.data.Set("AllowPickup", pAllow); }

}  // namespace

void Define(BehaviourTable& pTable) {
  stack::Setup(pTable);
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = hint_paper::OnClick<Examine>;
  pTable.GetCursorInfo = hint_paper::GetCursorInfo;
  pTable.Offer(op::AllowPickup, AllowPickup);
  pTable.Offer(op::DecrementStackCount, stack::DecrementStackCount);
}

}  // namespace qv::s04_sc08_inv_used_wax_key
