// The lighter, which burns only while it is on the pointer.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s04_sc09_scr_wicker {
namespace {

// Ties the lighter's burning picture and its fire effect to its time on the pointer. PickUp starts
// both, OnUnMoused ends both, and OnUse stops the effect after the common handling of a used item.
enum Cell { kClosed, kBurning };

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void PickUp(LevelObject& pObj) {
  if (pObj.position.IsMoving()) return;
  pObj.Stage().Hold(pObj);
  FadeToCell(pObj, kBurning, QvFadeAnotherTimeTotallyReallyShort);
  pObj.Effect().Start("s04_sc9_inv_lighter_fire");
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void OnUnMoused(LevelObject& pObj) {
  // A used lighter skips both the common handling and the fade back to the closed picture.
  if (pObj.data.Bool("Used")) return;
  carried::OnUnMoused(pObj);
  FadeToCell(pObj, kClosed, QvFadeAnotherTimeTotallyReallyShort);
  pObj.Effect().Stop();
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::OnUse(pObj, pActingObj);
  pObj.Effect().Stop();
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnBareClick<PickUp>;
  pTable.OnUnMoused = OnUnMoused;
}

}  // namespace qv::s04_sc09_scr_wicker
