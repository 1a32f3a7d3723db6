// The bedroom's window, seen from outside. The pole opens the way up to it, once the rope is tied on.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s06/window.h"

namespace qv::s06_sc00_scr_window {
namespace {

using namespace s06::window;

// Takes the window from shut through opening to open. A click with the key object reaches TryPole,
// which needs the rope to be tied on and then starts a fade. OnUpdate waits for that fade before
// it marks the window open, starts the cell cycle and enables the way in. A bare click gives a
// text while the window is shut and loads the next level once it is open.
enum Polygon { kShutWindow, kWayIn };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kOpening || IsFading(pObj)) return;
  pObj.state = kOpen;
  pObj.drawMode = DrawMode::kCyclingCells;
  pObj.data.Set("AutoReverse", true);
  cell_cycle::Start(pObj);
  pObj.polygons.Enable(kWayIn);
}

bool Touch(LevelObject& pObj) {
  if (pObj.state == kShut) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pObj.state == kOpen) {
    cm::LoadNextLevel(pObj, 1, "QvSFX_s0_sc1_FootstepsGround");
  } else {
    return false;
  }
  return true;
}

void TryPole(LevelObject& pObj, LevelObject& pPole) {
  // Leaving before anything has changed keeps the pole unused, so it can be tried again later.
  if (!IsRopeTiedOn(pObj)) {
    cm::MaybeLater(pObj, {.sample = false, .ticks = 400});
    ReleaseHeld(pObj);
    return;
  }
  AddExitMarker(pObj, {1, "S06_SC0_ENTER_ROOM", "forward", kShutWindow});
  ++pObj.state;
  UseOn(pPole, pObj);
  pObj.polygons.Disable(kShutWindow);
  FadeIn(pObj, QvFadeAnotherTimeShort);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) return Touch(pObj);
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  TryPole(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s06::window::Setup(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc00_scr_window
