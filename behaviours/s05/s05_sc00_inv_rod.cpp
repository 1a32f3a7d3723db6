// The carried rod. Magnetised on the stone, it fishes the wrench out of the mouse hole, and a click in the bar then
// takes the wrench off it. Its keys "InkPot" and "Inked" stand for the stone and for being magnetised.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/fillable.h"

namespace qv::s05_sc00_inv_rod {
namespace {

enum State { kPlain, kMagnetising, kMagnetised, kFishing, kHoldingWrench };

void OnInit(LevelObject& pObj) {
  pObj.data.Set("Inked", false);
  carried::OnInit(pObj);
}

bool IsFilled(LevelObject& pObj) { return pObj.data.Bool("Inked"); }

void Magnetise(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "RodMagnetised", true);
  pObj.data.Set("Inked", true);
  pObj.state = kMagnetising;
  FadeToNextCell(pObj);
  pObj.data.Set("ObjectName", pObj.data.String("ObjectName2"));
  PlaySample(pObj, "QvSFX_s5_sc0_rod_magnetized");
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  if (pObj.state == kPlain && IsUsedBy(pObj, pActingObj, "InkPot")) {
    Magnetise(pObj);
  } else if (pObj.state == kMagnetised && IsUsedBy(pObj, pActingObj, "MouseHole")) {
    pObj.state = kFishing;
    FadeToNextCell(pObj);
  } else if (pActingObj != nullptr && pActingObj->name == pObj.name) {
    carried::OnUse(pObj, pActingObj);
  } else {
    ReleaseHeld(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  carried::OnUpdate(pObj);
  if (carried::IsDueForDeactivation(pObj)) cm::LeaveBar(pObj);
  AdvanceAfterFade(pObj);
}

void GiveWrench(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Add({"QV_S05_SC4_HINT2", 4, {"sc04_inv_wench", 0}, {"sc04_scr_clamps", 0}});
  OnUse(pObj, &pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!pName.empty() || pObj.state != kHoldingWrench) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  GiveWrench(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.Offer(op::IsFilled, IsFilled);
}

}  // namespace qv::s05_sc00_inv_rod
