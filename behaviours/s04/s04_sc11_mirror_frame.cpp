// The frame of the third mirror. In the bar it takes a rod of the right length and a mirror, in either order.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/rod.h"
#include "behaviours/s04/rotating_mirror.h"

namespace qv::s04_sc11_mirror_frame {
namespace {

using enum s04::mirror_frame::State;

// Lets a carried frame be completed from a rod and a mirror in whichever order they come. OnClick
// sorts what is held by its key name: the cut rod goes to TryCutRod, the mirror to TakeMirror, and
// other things are refused. The first part moves the state on from kEmpty, and the second goes
// through Finish. OnUpdate leaves the end of each fade to AdvanceAfterFade and announces the
// finished mirror only then.
enum Cell { kRodCell = 1, kMirrorCell, kFinishedCell };

void OnInit(LevelObject& pObj) {
  pObj.data.Set("KeyObject2HintShown", true);
  pObj.data.Set("KeyObject3HintShown", true);
  pObj.data.Set("KeyObject4HintShown", true);
  carried::OnInit(pObj);
}

void OnUpdate(LevelObject& pObj) {
  carried::OnUpdate(pObj);
  // Finish sets "MirrorFixed" at once, but this flag waits for the tick on which the last fade
  // ends in kFinished.
  if (AdvanceAfterFade(pObj) && pObj.state == kFinished) cm::SetGlobalValIndirect(pObj, "ShowThirdMirror", true);
}

bool TakesRod(const LevelObject& pObj) { return pObj.state == kEmpty || pObj.state == kMirrorIn; }
bool TakesMirror(const LevelObject& pObj) { return pObj.state <= kRodIn; }

void Finish(LevelObject& pObj) {
  pObj.state = kFinishing;
  pObj.cell = kFinishedCell;
  cm::SetGlobalValIndirect(pObj, "MirrorFixed", true);
}

// TryCutRod leaves state and cell alone. They change here, in the operation that Define offers.
void OnRodUsed(LevelObject& pObj) {
  pObj.StartCellFade(QvFadeAnotherTimeShort);
  if (pObj.state == kEmpty) {
    pObj.state = kRodGoingIn;
    pObj.cell = kRodCell;
  } else if (pObj.state == kMirrorIn) {
    Finish(pObj);
  }
}

// The rod has put its length into the flag when it was picked up.
void TryCutRod(LevelObject& pObj, LevelObject& pRod) {
  if (!TakesRod(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime1");
    ReleaseHeld(pObj);
    return PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  }
  const int length = cm::GetGlobalIntIndirect(pObj, "RodWeightTransferred");
  const int answer = pObj.data.Int("AnsRodWeight");
  // With an answer of 5, a length of 7 shows "InfoStr1" and a length of 3 shows "InfoStr2". A
  // wrong rod is only released, not used.
  if (length == answer) {
    UseOn(pRod, pObj);
    pObj.Hints().Retire("QV_S04_SC14_HINT1");
    cm::SetGlobalValIndirect(pObj, "RodInserted", true);
  } else {
    cm::GetShowInfo(pObj, length > answer ? "InfoStr1" : "InfoStr2", "InfoTime1");
  }
  ReleaseHeld(pObj);
}

void RefuseUncutRod(LevelObject& pObj) {
  RefuseWith(pObj, TakesRod(pObj) ? "InfoStr3" : "InfoStr4", "InfoTime1");
  ReleaseHeld(pObj);
}

void TakeMirror(LevelObject& pObj, LevelObject& pMirror) {
  UseOn(pMirror, pObj);
  pObj.StartCellFade(QvFadeAnotherTimeShort);
  if (pObj.state == kEmpty) {
    pObj.state = kMirrorGoingIn;
    pObj.cell = kMirrorCell;
  } else {
    Finish(pObj);
  }
  // With the rod already in, the hint would have nothing left to tell. If the mirror comes first,
  // TryCutRod retires the hint later.
  if (!cm::GetGlobalBoolIndirect(pObj, "RodInserted"))
    pObj.Hints().Add({"QV_S04_SC14_HINT1", 14, {"sc11_inv_mirror_frame", 0}});
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  if (pName == pObj.data.String("KeyObject2")) {
    TryCutRod(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject3") || pName == pObj.data.String("KeyObject4")) {
    RefuseUncutRod(pObj);
  } else if (pName == pObj.data.String("KeyObject5") && TakesMirror(pObj)) {
    TakeMirror(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.Offer(op::OnRodUsed, OnRodUsed);
}

}  // namespace qv::s04_sc11_mirror_frame
