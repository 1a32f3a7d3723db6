// A torch in the player's hands. It is made ready with a wrapping, lit at the leaves, put out in the water, and gone
// once it stands in a holder. Whatever it is used on tells it which of these by raising a flag first; a holder raises
// none.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc04_torch_inv {
namespace {

using s03::kTorchBare, s03::kTorchBurning, s03::kTorchReady;

void OnInit(LevelObject& pObj) {
  pObj.state = pObj.cell = cm::GetGlobalIntIndirect(pObj, "TorchSpawnState");
  carried::Materialise(pObj);
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("KeyObject2HintShown", true);
  op::MoveToSlot(pObj, QvKeyToSlotTime, Trail::kOn);
}

// Every arrival in the slot and every level change ends the flame.
void OnUpdate(LevelObject& pObj) {
  carried::OnUpdate(pObj);
  if (pObj.state == kTorchBurning && !pObj.Effect().IsRunning()) s03::StartFlame(pObj);
}

void Become(LevelObject& pObj, s03::TorchState pState) {
  pObj.state = pState;
  FadeToCell(pObj, pState);
}

// False, after saying why, for a torch that is bare or burns already.
bool Ignite(LevelObject& pObj) {
  if (pObj.state == kTorchReady) {
    Become(pObj, kTorchBurning);
    s03::StartFlame(pObj);
    return true;
  }
  if (pObj.state == kTorchBurning) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
    return false;
  }
  return IsCasualMode(pObj) ? RefuseWith(pObj, "InfoStr1", "InfoTime1") : Refuse(pObj);
}

void StandIn(LevelObject& pObj, LevelObject* pHolder) {
  Require(pHolder != nullptr, "a torch is used on nothing");
  pHolder->data.Set("CurrentState", pObj.state);
  cm::LeaveBar(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  if (cm::TakeGlobalBoolIndirect(pObj, "TorchIgnited")) {
    if (!Ignite(pObj)) return ReleaseHeld(pObj);
  } else if (cm::TakeGlobalBoolIndirect(pObj, "TorchExtinguished")) {
    if (pObj.state == kTorchBurning) Become(pObj, kTorchReady);
  } else if (cm::TakeGlobalBoolIndirect(pObj, "UsedOnGhost")) {
    if (pObj.state == kTorchBurning) cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else {
    StandIn(pObj, pActingObj);
  }
  ReleaseHeld(pObj);
  carried::PlayUsedSample(pObj);
}

bool IsWrapping(const LevelObject& pObj, std::string_view pName) {
  return !pName.empty() && (pName == pObj.data.String("KeyObject1") || pName == pObj.data.String("KeyObject2"));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!IsWrapping(pObj, pName)) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  if (pObj.state == kTorchBare) {
    carried::Combine(pObj, *pActorObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc04_torch_inv
