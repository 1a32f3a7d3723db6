// The library's big door, which opens when the player comes back from pulling the guard room's lever.

#include "behaviours/common/common.h"
#include "behaviours/s03/door_drive.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc02_big_door {
namespace {

namespace drive = s03::door_drive;

void OnLevelLoad(LevelObject& pObj) {
  if (!drive::TakeToken(pObj)) return;
  cm::NextCellMulti(pObj, QvVanish100, pObj.Game().IsTabletBuild());
  cm::SetGlobalValIndirect(pObj, "DoorOpenFlag", true);
  AddExitMarker(pObj, {5, "S03_SC2_ENTER_FRONTDESK", "forward", 0});
  PlaySample(pObj, "QvSFX_s3_sc3_library_door_opens");
}

void OnUpdate(LevelObject& pObj) {
  if (drive::Move(pObj, QvVanish30)) pObj.polygons.Enable(0);
}

// Its polygon is on only once it stands open.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return SendBack(pObj);
  s03::Walk(pObj);
  s03::kThreshold.Mark(pObj);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pObj.state == drive::kArrived && pName.empty(), "CURSOR_FORWARD");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<drive::kAtRest>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = s03::FadeAmbienceAtThreshold;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s03_sc02_big_door
