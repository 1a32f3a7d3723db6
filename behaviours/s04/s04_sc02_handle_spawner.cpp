// The car's compartment. One click opens it, and another takes the crank's handle.

#include "behaviours/common/common.h"

namespace qv::s04_sc02_handle_spawner {
namespace {

// Lets two clicks open a lid and take out what lies behind it. Each click starts a fade and a
// passing state, and OnUpdate moves on when the fade ends, so clicks in between do nothing.
enum State { kClosed, kOpening, kOpen, kVanishing, kGone };
enum Polygon { kLid, kHandle };

void OnUpdate(LevelObject& pObj) { AdvanceAfterFade(pObj); }

void Open(LevelObject& pObj, int pPolyNum) {
  pObj.state = kOpening;
  pObj.polygons.PassOn(pPolyNum);
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s0_sc2_BookOpen");
}

void Take(LevelObject& pObj, int pPolyNum) {
  // Without a spawned handle nothing changes: the hint stays, the compartment stays open, and the
  // player can try again.
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Retire("QV_S04_SC2_HINT2");
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.state = kVanishing;
  pObj.polygons.Disable(pPolyNum);
  FadeOut(pObj, QvFadeAnotherTimeShort);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen) {
    Take(pObj, pPolyNum);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kHandle>;
}

}  // namespace qv::s04_sc02_handle_spawner
