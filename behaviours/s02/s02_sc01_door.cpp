// The door from the hall to the magic doors. It opens for a verdict, and is shut again whenever the hall is entered.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/families/door.h"

namespace qv::s02_sc01_door {
namespace {

constexpr int kShut = 0;     // state
constexpr int kDoorway = 0;  // polygon
constexpr ExitMarker kWayOn{2, "S01_SC1_ENTER_ROOM", "forward", kDoorway};

// The marker goes when the hall is left. If a load finds it, the game was saved here after a verdict, which stands.
bool HasMarker(const LevelObject& pObj) { return pObj.data.Bool("ExitShown"); }

void RemoveMarker(LevelObject& pObj) {
  pObj.Stage().Exits().Remove(kWayOn.level, kWayOn.id);
  pObj.data.Set("ExitShown", false);
}

void OnLoad(LevelObject& pObj) {
  if (!HasMarker(pObj)) pObj.cell = 0;
}

void OnLevelLoad(LevelObject& pObj) {
  if (HasMarker(pObj)) return;
  pObj.state = kShut;
  pObj.cell = 0;
  pObj.drawMode = DrawMode::kCyclingCells;
  pObj.polygons.DisableAll();
  cell_cycle::Cancel(pObj);  // the player may have left while it was opening
}

void OnLevelExit(LevelObject& pObj) {
  if (HasMarker(pObj)) RemoveMarker(pObj);
}

void Open(LevelObject& pObj) {
  if (!HasMarker(pObj)) {
    AddExitMarker(pObj, kWayOn);
    pObj.data.Set("ExitShown", true);
  }
  cm::SetGlobalValIndirect(pObj, "OpenDoor", false);
  cell_cycle::StartForwardPass(pObj);
  ++pObj.state;
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  PlaySample(pObj, "QvSFX_s2_sc1_door_unlock_open");
}

void OnUpdate(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "OpenDoor")) Open(pObj);
  if (cell_cycle::TakePassEnd(pObj)) pObj.polygons.Enable(kDoorway);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty() || pPolyNum != kDoorway) return false;
  RemoveMarker(pObj);
  door::GoThrough(pObj, kFootstepsFloor);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return CursorIf(pObj.state > kShut, "CURSOR_FORWARD");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLoad = OnLoad;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s02_sc01_door
