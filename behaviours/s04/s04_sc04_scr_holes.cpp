// The five holes for the rod, which the rising door uncovers one by one. The cell is the door's height.

#include "behaviours/common/common.h"
#include "behaviours/s04/front_door.h"

namespace qv::s04_sc04_scr_holes {
namespace {

namespace front_door = s04::front_door;

enum State { kStill, kChanging };

// Every hole is switched each time, since the door can drop by several heights while the player is away.
void UncoverHoles(LevelObject& pObj) {
  for (int hole = 0; hole < front_door::kTopHeight; ++hole) pObj.polygons.Set(hole, hole < pObj.cell);
}

void OnLevelLoad(LevelObject& pObj) {
  pObj.cell = front_door::RodHeight(pObj);
  UncoverHoles(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kChanging) {
    if (!IsFading(pObj)) pObj.state = kStill;
    return;
  }
  const int height = front_door::Height(pObj);
  if (height == pObj.cell || height < 0 || height > front_door::kTopHeight) return;
  FadeToCell(pObj, height);
  pObj.state = kChanging;
  UncoverHoles(pObj);
}

void InsertRod(LevelObject& pObj, LevelObject& pRod, int pHole) {
  UseOn(pRod, pObj);
  if (pHole == 0 && !cm::GetGlobalBoolIndirect(pObj, "AchievementAdded")) {
    pObj.Achievements().Award("QV_ACHIEVEMENT_10", 100);
    cm::SetGlobalValIndirect(pObj, "AchievementAdded", true);
  }
  front_door::SetRodHeight(pObj, pHole + 1);
  if (pHole + 1 >= front_door::kWalkableHeight) cm::SetGlobalValIndirect(pObj, "HintDisabled", true);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (!pName.empty() && pName == pObj.data.String("KeyObject")) {
    InsertRod(pObj, *pActorObj, pPolyNum);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kStill>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc04_scr_holes
