// The hall's almirah. A key breaks its padlock, the door swings open, and its drawer holds the second plug.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s00_sc09_almirah {
namespace {

// No line here sets kUnlocked, kDoorOpen or kDrawerOpen. AdvanceAfterFade brings them about, so
// each has to stay directly behind the state that leads to it.
enum State { kPadlocked, kPadlockBreaking, kUnlocked, kDoorOpening, kDoorOpen, kDrawerOpening, kDrawerOpen, kEmptied };

// The cell that the view from the hall is to show.
enum View { kViewUnlocked = 1, kViewDoorOpen, kViewDrawerOpen };

// The hint for the content is held back until OnUpdate starts to open the door.
void OnInit(LevelObject& pObj) {
  pObj.state = kPadlocked;
  pObj.data.Set("HintAlreadyShown", true);
}

// Keeps the state, the close-up's cell and the view from the hall in step. A change made without
// it would leave the hall showing an older view.
void StepTo(LevelObject& pObj, State pState, View pView) {
  pObj.state = pState;
  FadeToNextCell(pObj);
  cm::SetGlobalValIndirect(pObj, "SetFlag", pView);
}

// kUnlocked is a stop of one update: the door then swings open without another click. kEmptied is
// the end and must not be advanced.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUnlocked) {
    StepTo(pObj, kDoorOpening, kViewDoorOpen);
    pObj.data.Set("HintAlreadyShown", false);
  } else if (pObj.state < kEmptied) {
    AdvanceAfterFade(pObj);
  }
}

void BreakPadlock(LevelObject& pObj, LevelObject& pKey) {
  StepTo(pObj, kPadlockBreaking, kViewUnlocked);
  pObj.data.Set("KeyObjectHintShown", true);
  PlaySample(pObj, "QvSFX_s0_PadlockBroken");
  UseOn(pKey, pObj);
}

void OpenDrawer(LevelObject& pObj, int pPolyNum) {
  pObj.polygons.PassOn(pPolyNum);
  StepTo(pObj, kDrawerOpening, kViewDrawerOpen);
  PlaySample(pObj, "QvSFX_s0_DrawerOpens");
}

// The key counts while the padlock is on, and whatever else is held is refused. pActorObj is used
// only after a name has been matched. Clicks during a fade are accepted without effect, and if
// TakeContentAt fails the drawer stays open for another try.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject") || pObj.state != kPadlocked) return Refuse(pObj);
    BreakPadlock(pObj, *pActorObj);
  } else if (pObj.state == kPadlocked) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kDoorOpen) {
    OpenDrawer(pObj, pPolyNum);
  } else if (pObj.state == kDrawerOpen && TakeContentAt(pObj, pX, pY)) {
    pObj.state = kEmptied;
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kDrawerOpen>;
}

}  // namespace qv::s00_sc09_almirah
