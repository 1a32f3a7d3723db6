// The pole, to which the rope is tied. It also serves as the vault's part, which the paper wraps.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s06/wrapping_hint.h"

namespace qv::s06_sc00_inv_pole {
namespace {

enum State { kPlain, kBeingTied, kTied };

void OnInit(LevelObject& pObj) {
  pObj.cell = 0;
  carried::OnInit(pObj);
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);
  if (pObj.state == kBeingTied && !IsFading(pObj)) {
    // Tied, it lets the pointer go if it is on it; what the player has taken meanwhile stays.
    if (pObj.Stage().HeldObject() == &pObj) ReleaseHeld(pObj);
    pObj.state = kTied;
  }
  carried::FinishIfUsed(pObj);
  if (carried::IsDueForDeactivation(pObj)) cm::LeaveBar(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject"))
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  pObj.Hints().Retire(s06::kWrappingHint.id);
  cm::SetGlobalValIndirect(pObj, "SetFlag", true);
  carried::Combine(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc00_inv_pole
