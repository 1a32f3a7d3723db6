/*
 * Turns a mirror back and forth between its end positions and tells the beam where it stands. A
 * click runs Turn, which moves the state to an odd value and starts the cells; OnUpdate waits for
 * the last cell and lets Arrive make the state even again. "Forward" changes only in Arrive, so
 * all steps of one turn agree on the direction.
 */
#include "behaviours/s04/rotating_mirror.h"

#include "behaviours/s04/cursors.h"

namespace qv::s04::mirror {
namespace {

constexpr int kCellsPerTurn = 3;

}  // namespace

void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Turn>;
  pTable.GetCursorInfo = GrabCursorAtRest;
}

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.data.Set("Forward", true);
  cm::SetGlobalValIndirect(pObj, "StateFlag", PositionOf(0));
}

void OnUpdate(LevelObject& pObj) {
  // Repeated on every tick, because the end of a turn enables polygon 0 again.
  if (cm::GetGlobalBoolIndirect(pObj, "Solved")) pObj.polygons.DisableAll();
  // A mirror that is still to be fitted has states below 0.
  const bool isTurning = pObj.state > 0 && pObj.state % 2 != 0;
  if (!isTurning || IsFading(pObj)) return;
  if (TurnsForward(pObj) ? cm::EndCellMultiTimed(pObj) : cm::EndCellMultiReverseTimed(pObj)) {
    Arrive(pObj);
    pObj.polygons.Enable(0);
  }
}

void Turn(LevelObject& pObj) {
  StartTurn(pObj);
  PlaySample(pObj, TurnsForward(pObj) ? kForwardSample : kBackwardSample);
}

// The beam hears of the new position as the turn starts. Forward from cell 0 the range ends at 3;
// backward from 3 it runs down to 0.
void StartTurn(LevelObject& pObj) {
  Announce(pObj, Depart(pObj));
  if (TurnsForward(pObj)) {
    pObj.data.Set("LastCell", pObj.cell + kCellsPerTurn);
    cm::NextCellMultiTimed(pObj);
  } else {
    pObj.data.Set("LastCell", pObj.cell);
    pObj.data.Set("FirstCell", pObj.cell - kCellsPerTurn);
    cm::NextCellMultiReverseTimed(pObj);
  }
}

void Announce(const LevelObject& pObj, int pRestingState) {
  cm::SetGlobalValIndirect(pObj, "StateFlag", PositionOf(pRestingState));
  cm::SetGlobalValIndirect(pObj, "ChangeParticle", true);
}

// From state 0 going forward, the state becomes 1 and the result is 2, which PositionOf turns into
// position 2.
int Depart(LevelObject& pObj) {
  const int step = TurnsForward(pObj) ? 1 : -1;
  pObj.polygons.Disable(0);
  pObj.state += step;
  return pObj.state + step;
}

void Arrive(LevelObject& pObj) {
  const bool forward = TurnsForward(pObj);
  pObj.state += forward ? 1 : -1;
  if (pObj.state == (forward ? pObj.data.Int("MaxState") : 0)) pObj.data.Set("Forward", !forward);
}

}  // namespace qv::s04::mirror
