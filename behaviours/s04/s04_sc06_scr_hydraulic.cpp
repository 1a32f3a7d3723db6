// The hydraulic unit on the bedroom's wall, whose panel works the bed. It needs both oil and the house's power. The
// state counts the oil put in.

#include "behaviours/common/common.h"

namespace qv::s04_sc06_scr_hydraulic {
namespace {

enum Polygon { kPanel, kCasing };

bool IsTrapdoorOpen(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "TrapDoorOpen"); }

void OnUpdate(LevelObject& pObj) {
  if (!pObj.data.Bool("UnitDisabled") && IsTrapdoorOpen(pObj)) {
    pObj.polygons.DisableAll();
    pObj.data.Set("UnitDisabled", true);
  }
  // The panel writes the boolean under this key; the string beside it names the flag that the bed watches.
  if (pObj.data.Bool("PuzzleSkipped")) {
    cm::SetGlobalValIndirect(pObj, "PuzzleSkipped", true);
    pObj.Hints().Retire("QV_S04_SC6_HINT1");
  }
}

void OpenPanel(LevelObject& pObj) {
  if (IsTrapdoorOpen(pObj)) return cm::GetShowInfo(pObj, "InfoStr3", "InfoTime1");
  const int powerLevel = pObj.state + (cm::GetGlobalBoolIndirect(pObj, "ElectricityState") ? 1 : 0);
  pObj.Stage().Zoom().ReturnToNormal(30);
  pObj.Panels().OpenHydraulic(pObj, pObj.data.String("CraneState"), pObj.data.String("BedState"), powerLevel);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void TakeOil(LevelObject& pObj, LevelObject& pOil) {
  ++pObj.state;
  pObj.Hints().Retire("QV_S04_SC6_HINT1");
  cm::SetGlobalValIndirect(pObj, "OilInserted", true);
  UseOn(pOil, pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
    TakeOil(pObj, *pActorObj);
  } else if (pPolyNum == kPanel) {
    OpenPanel(pObj);
  } else if (pPolyNum == kCasing) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
  } else {
    return false;
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kPanel && pName.empty() && !IsTrapdoorOpen(pObj), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc06_scr_hydraulic
