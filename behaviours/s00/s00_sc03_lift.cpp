// The lift's car as seen in the chamber.

#include "behaviours/common/common.h"
#include "behaviours/s00/lift.h"

namespace qv::s00_sc03_lift {
namespace {

enum State { kHere, kAway };

// Nothing in the chamber calls the car, so a player who walks back without it must find the exits open.
void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kAway) {
    cm::SetGlobalValIndirect(pObj, "DisableExits", cm::GetGlobalBoolIndirect(pObj, "LiftComeUp"));
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHere) {
    if (cm::GetGlobalBoolIndirect(pObj, "LiftGoDown") && s00::lift::Depart(pObj)) pObj.state = kAway;
  } else if (cm::GetGlobalBoolIndirect(pObj, "LiftComeUp") && s00::lift::Arrive(pObj, "LiftComeUp")) {
    pObj.state = kHere;
    cm::SetGlobalValIndirect(pObj, "DisableExits", false);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHere>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<s00::lift::Describe>;
}

}  // namespace qv::s00_sc03_lift
