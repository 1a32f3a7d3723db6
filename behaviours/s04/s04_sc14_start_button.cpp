// The lathe's start button. Pressing it fixes the length of the rod, and it stays down until the cut is over.

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe.h"

namespace qv::s04_sc14_start_button {
namespace {

// Starts the lathe and follows its run with a button that fades down and up. In kUp, exactly one
// of two polygons is enabled: kFree when a rod waits in the holder, otherwise kBlocked, whose
// clicks only explain the refusal. Press advances the run, and OnUpdate lets the button up and
// clears "LatheMachineOn" when the lathe no longer works.
enum State { kUp, kGoingDown, kDown, kComingUp };
enum Polygon { kFree, kBlocked };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUp) {
    const bool free = s04::lathe::Run(pObj) == s04::lathe::kRodIn;
    pObj.polygons.Set(kFree, free);
    pObj.polygons.Set(kBlocked, !free);
  } else if (pObj.state == kGoingDown && !IsFading(pObj)) {
    pObj.state = kDown;
  } else if (pObj.state == kDown && !s04::lathe::IsWorking(pObj)) {
    pObj.state = kComingUp;
    FadeOut(pObj, QvFadeAnotherTimeShort);
    cm::SetGlobalValIndirect(pObj, "LatheMachineOn", false);
    pObj.cell = 0;
  } else if (pObj.state == kComingUp && !IsFading(pObj)) {
    pObj.state = kUp;
  }
}

void Press(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "RodWeightMade", cm::GetGlobalIntIndirect(pObj, "RodWeightButton"));
  FadeIn(pObj, QvFadeAnotherTimeShort);
  // kFree is enabled only in kUp, so this leads to kGoingDown.
  ++pObj.state;
  pObj.polygons.Disable(kFree);
  s04::lathe::Advance(pObj);
  cm::SetGlobalValIndirect(pObj, "LatheMachineOn", true);
  PlaySample(pObj, "QvSFX_s4_sc14_button_press");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum != kBlocked) {
    Press(pObj);
  } else if (s04::lathe::Run(pObj) > s04::lathe::kStarted) {
    RefuseWith(pObj, "InfoStr2", "InfoTime1");
  } else {
    cm::MaybeLater(pObj, {.sample = false});
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorIn<kDown>;
}

}  // namespace qv::s04_sc14_start_button
