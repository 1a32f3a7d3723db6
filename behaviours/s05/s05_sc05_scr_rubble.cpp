// The rubble that blocks the corridor. The levitate spell lifts it, and it hovers for good.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"

namespace qv::s05_sc05_scr_rubble {
namespace {

// Lifts the rubble when a global flag is set and reports through another flag when it has risen.
// The hover loop starts with the lift, and the level's load and exit restart and stop it for
// rubble already lifted.
enum State { kLying, kRising, kHovering };

constexpr LevelLoop kHoverSound{.sample = "QvSFX_s6_sc5_stones_hover_loop", .handleKey = "StoneSoundId"};

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state >= kRising) kHoverSound.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  if (pObj.state >= kRising) kHoverSound.Stop(pObj);
}

void Lift(LevelObject& pObj) {
  pObj.Stage().Zoom().ReturnToNormal(20);
  pObj.state = kRising;
  cm::NextCellMultiTimed(pObj);
  pObj.polygons.DisableAll();
  // Started here as well, because OnLevelLoad ran while the rubble still lay and so started no
  // sound.
  kHoverSound.Start(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kLying && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) {
    Lift(pObj);
  } else if (pObj.state == kRising && !IsFading(pObj) && cm::EndCellMultiTimed(pObj)) {
    pObj.state = kHovering;
    // Set at the end of the rise, so whatever waits for it does not begin while the stones still
    // move.
    cm::SetGlobalValIndirect(pObj, "Set_Flag", true);
  }
}

void Describe(LevelObject& pObj) { cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kLying>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Describe>;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s05_sc05_scr_rubble
