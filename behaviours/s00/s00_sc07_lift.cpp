// The lift's car as seen in the hall.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s00/lift.h"

namespace qv::s00_sc07_lift {
namespace {

enum State { kAway, kHere };

bool IsGoingDown(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "LiftGoDown"); }

bool IsCalledUp(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "LiftComeUp"); }

void OnLevelLoad(LevelObject& pObj) {
  if (IsGoingDown(pObj)) pObj.cell = pObj.data.Int("NumCyclingCells") - 1;
}

// A player who walks out during the ride up calls it off, or the car would be in both places.
void OnLevelExit(LevelObject& pObj) {
  if (!IsCalledUp(pObj) || pObj.Stage().NextLevel() == pObj.data.Int("NextLevel1")) return;
  s00::lift::EndRide(pObj, "LiftComeUp");
  if (pObj.state == kHere) {
    cell_cycle::Cancel(pObj);
    pObj.cell = 0;
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHere) {
    if (IsCalledUp(pObj) && s00::lift::Depart(pObj)) pObj.state = kAway;
  } else if (IsGoingDown(pObj)) {
    if (s00::lift::Arrive(pObj, "LiftGoDown")) pObj.state = kHere;
  } else if (IsCalledUp(pObj)) {
    s00::lift::EndRide(pObj, "LiftComeUp");  // the lever was pulled with no car here
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kAway>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<s00::lift::Describe>;
}

}  // namespace qv::s00_sc07_lift
