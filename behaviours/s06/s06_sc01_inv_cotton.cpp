// The cotton for the dojo's brazier. Two other carried objects earn a remark on it, and copies can join its slot.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/stack.h"

namespace qv::s06_sc01_inv_cotton {
namespace {

constexpr Hint kBrazierHint{"QV_S06_SC2_HINT1", 2, {"sc01_inv_cotton", 0}, {"sc02_scr_brazier", 0}};

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  pObj.Hints().Add(kBrazierHint);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  pObj.Hints().Retire(kBrazierHint.id);
  carried::PlayUsedSample(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  if (pName == pObj.data.String("KeyObject1")) {
    return ExplainAndRelease(pObj, cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1") ? "InfoStr3" : "InfoStr1",
                             "InfoTime1");
  }
  if (pName == pObj.data.String("KeyObject2")) return ExplainAndRelease(pObj, "InfoStr2", "InfoTime2");
  return Refuse(pObj);
}

// The cotton hands out no pieces, so it need not count the merges under way.
void AllowPickup(LevelObject& pObj, bool pAllow) { pObj.data.Set("AllowPickup", pAllow); }

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnClick;
  pTable.Offer(op::IncrementStackCount, stack::IncrementStackCount);
  pTable.Offer(op::DecrementStackCount, stack::DecrementStackCount);
  pTable.Offer(op::AllowPickup, AllowPickup);
}

}  // namespace qv::s06_sc01_inv_cotton
