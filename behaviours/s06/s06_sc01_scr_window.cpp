// The bedroom's window, which the wind swings open and shut.

#include "behaviours/common/common.h"

namespace qv::s06_sc01_scr_window {
namespace {

// The odd states between these are the swings.
enum State { kShut = 0, kAjar = 2, kWideOpen = 4 };

// Swing and ComeToRest each add this to the state, but only Swing adds it to the cell. A full
// opening takes two swings: the states run 0, 1, 2, 3, 4 and the cells 0, 1, 2.
int Direction(const LevelObject& pObj) { return pObj.data.Bool("Forward") ? 1 : -1; }

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  pObj.cell = 0;
  pObj.data.Set("TimeToChange", 300 + pObj.Game().Random(1, 600));
  pObj.tickCounter = 0;
}

void Swing(LevelObject& pObj) {
  // Only the two ends set a new direction. From ajar the window goes on the way it was moving,
  // without a creak.
  if (pObj.state != kAjar) {
    const bool opening = pObj.state == kShut;
    pObj.data.Set("Forward", opening);
    PlaySample(pObj, opening ? "QvSFX_s6_sc2_window_creak2" : "QvSFX_s6_sc2_window_creak1");
  }
  pObj.state += Direction(pObj);
  FadeToCell(pObj, pObj.cell + Direction(pObj), QvFadeAnotherTimeLong);
}

void ComeToRest(LevelObject& pObj) {
  pObj.tickCounter = 0;
  pObj.data.Set("TimeToChange", pObj.Game().Random(50, 300));
  pObj.state += Direction(pObj);
  // The short pause of 50 to 300 holds only for ajar. At either end a longer one, from 501 to
  // 1700, replaces it.
  if (pObj.state != kAjar) pObj.data.Set("TimeToChange", 500 + pObj.Game().Random(1, 1200));
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state % 2 == 0) {
    if (pObj.tickCounter > pObj.data.Int("TimeToChange")) Swing(pObj);
  } else if (!IsFading(pObj)) {
    ComeToRest(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s06_sc01_scr_window
