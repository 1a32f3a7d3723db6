// The rope at the library's front, which is cut down with the knife and then taken.

#include "behaviours/common/common.h"

namespace qv::s03_sc02_rope {
namespace {

// Two fades drive the rope: Cut starts the one from kFalling to kLying, and Touch the one from
// kVanishing to kGone. AdvanceAfterFade makes the step when a fade ends, and OnUpdate then does
// what the new state calls for. The knife works while the rope hangs, and a bare hand takes it
// once it lies.
enum State { kHanging, kFalling, kLying, kVanishing, kGone };

void OnUpdate(LevelObject& pObj) {
  if (!AdvanceAfterFade(pObj)) return;
  if (pObj.state == kLying) {
    // The draw mode changes as soon as the rope lies, which is before Touch can start the
    // fade-out.
    pObj.drawMode = DrawMode::kFadeAppearDisappear;
  } else {
    pObj.done = true;
  }
}

void Cut(LevelObject& pObj) {
  // Once the rope is cut, the knife brings a text and is let go. This keeps
  // "DialogProgressionLevel" from rising again with each further cut.
  if (pObj.state != kHanging) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
    return ReleaseHeld(pObj);
  }
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("HintAlreadyShown", false);
  pObj.state = kFalling;
  FadeToNextCell(pObj);
  cm::AddGlobalIntIndirect(pObj, "DialogProgressionLevel", 1);
  ReleaseHeld(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

void Touch(LevelObject& pObj) {
  if (pObj.state != kLying) return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  // A failed spawn leaves the rope lying with its polygons on, so the player can click it again
  // and "RopeTaken" stays unset.
  if (!SpawnHere(pObj)) return;
  cm::SetGlobalValIndirect(pObj, "RopeTaken", true);
  pObj.state = kVanishing;
  pObj.polygons.DisableAll();
  FadeOut(pObj, QvFadeAnotherTimeShort);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  Cut(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHanging>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kLying>;
}

}  // namespace qv::s03_sc02_rope
