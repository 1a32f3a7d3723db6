/*
 * Keeps the quill's ink as a flag and a matching cell, which SetInked changes together. Each use
 * sets both anew by who the acting object is, and OnUpdate gives back ink that a blank sheet did
 * not need.
 */
#include "behaviours/families/quill.h"

#include "behaviours/families/carried_item.h"
#include "behaviours/families/fillable.h"

namespace qv::quill {
namespace {

void SetInked(LevelObject& pObj, bool pInked) {
  pObj.data.Set("Inked", pInked);
  pObj.cell = pInked ? kInked : kDry;
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);
  // A sheet that is left blank gives the ink back.
  if (cm::GetGlobalBoolIndirect(pObj, "QuillNotUsed")) {
    SetInked(pObj, true);
    // Cleared at once, or the quill would be inked again on every tick and could never stay dry.
    cm::SetGlobalValIndirect(pObj, "QuillNotUsed", false);
  }
  carried::FinishIfUsed(pObj);
  if (carried::IsDueForDeactivation(pObj)) cm::LeaveBar(pObj);
}

}  // namespace

void Setup(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(op::IsFilled, IsFilled);
}

void OnInit(LevelObject& pObj) {
  pObj.data.Set("Inked", false);
  carried::OnInit(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) { SetInked(pObj, IsUsedBy(pObj, pActingObj, "InkPot")); }

bool IsFilled(LevelObject& pObj) { return pObj.data.Bool("Inked"); }

}  // namespace qv::quill
