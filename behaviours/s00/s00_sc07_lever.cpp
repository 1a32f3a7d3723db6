// The lever in the hall, which sends the lift up to the chamber.

#include "behaviours/common/common.h"
#include "behaviours/s00/lift.h"

namespace qv::s00_sc07_lever {
namespace {

// kPulling lasts for the length of the fade, and OnUpdate ends it.
enum State { kReady, kPulling, kPulled };
constexpr int kHandle = 0;  // polygon

void OnInit(LevelObject& pObj) {
  pObj.state = kReady;
  AddExitMarker(pObj, {3, "S00_SC7_EXIT_TO_HIDDEN_CHAMBER", "ZOOM", kHandle});  // saves hold this spelling
}

// Undoes what Pull did to the state, the polygon and the cell, so the lever can be pulled again
// after a return to the hall. The three go together: a ready lever with its polygon still off
// could not be clicked.
void OnLevelLoad(LevelObject& pObj) {
  pObj.state = kReady;
  pObj.polygons.Enable(kHandle);
  pObj.cell = 0;
}

// The ride waits until the handle has finished its fade. Moving to kPulled first means that
// StartRide is called once for a pull.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kPulling || IsFading(pObj)) return;
  pObj.state = kPulled;
  s00::lift::StartRide(pObj, "LiftComeUp");
}

void Pull(LevelObject& pObj, int pPolyNum) {
  pObj.state = kPulling;
  pObj.polygons.Disable(pPolyNum);
  FadeToNextCell(pObj);
  s00::lift::AnnouncePull(pObj);
}

// While the lift is on its way down a click does nothing, and the lever stays ready for a later
// one.
void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kReady && !cm::GetGlobalBoolIndirect(pObj, "LiftGoDown")) Pull(pObj, pPolyNum);
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kHandle && pName.empty(), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s00_sc07_lever
