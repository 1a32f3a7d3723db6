// A door that a click opens and that then leads to another level.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"

namespace qv::gen_door_openable {
namespace {

// The order matters: GetCursorInfo takes kOpening and every later state as passable.
enum State { kClosed, kOpening, kOpen };
constexpr int kLeaf = 0;  // polygon

void OnUpdate(LevelObject& pObj) {
  // The end of a fade is not enough, as the opening can run through several cells; EndCellMulti
  // must agree before the door leads on.
  if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) pObj.state = kOpen;
}

void Open(LevelObject& pObj, int pPolyNum) {
  cm::AddExitDisplay(pObj);
  pObj.state = kOpening;
  pObj.polygons.PassOn(pPolyNum);
  cm::NextCellMulti(pObj, std::nullopt, pObj.Game().IsTabletBuild());
  PlayOwnSample(pObj, "OpenSound", "QvSFX_s1_sc3_Door_Opens");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
    return true;
  }
  // While the door is still opening, a bare click is reported as not handled and does not restart
  // the opening.
  if (pObj.state != kOpen) return false;
  door::GoThrough(pObj, "QvSFX_s0_sc1_FootstepsFloor");
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  // The cursor changes as soon as the door starts to open, one state before a click leads through.
  // The held object's name plays no part here.
  return door::OwnCursorIf(pObj, pObj.state >= kOpening);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleOnlyOver<kLeaf>;
}

}  // namespace qv::gen_door_openable
