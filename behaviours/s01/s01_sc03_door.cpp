// A door of the hidden hall, which opens while the pointer rests on it and closes when the pointer has left.
//
// The state changes at the end of a pass, and only while the pointer agrees. So the door leads through while it closes,
// and even once it looks closed if the pointer came back in time.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/families/door.h"

namespace qv::s01_sc03_door {
namespace {

enum State { kClosed, kOpen };
enum Polygon { kLeaf };

void Open(LevelObject& pObj) {
  if (cell_cycle::TakeEnd(pObj)) {
    pObj.state = kOpen;
  } else if (!cell_cycle::IsRunning(pObj)) {
    pObj.data.Set("CycleImages", true);
  }
}

void Close(LevelObject& pObj) {
  if (cell_cycle::TakeEnd(pObj)) {
    pObj.data.Set("ReverseCycle", false);
    pObj.state = kClosed;
  } else if (!cell_cycle::IsRunning(pObj)) {
    pObj.data.Set("ReverseCycle", true);
    pObj.data.Set("CycleImages", true);
  }
}

void OnUpdate(LevelObject& pObj) {
  const bool hovered = pObj.Stage().IsPointerOver(pObj);
  if (pObj.state == kClosed && hovered) {
    Open(pObj);
  } else if (pObj.state == kOpen && !hovered) {
    Close(pObj);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pObj.state != kOpen) return pName.empty() ? false : Refuse(pObj);
  if (!pName.empty()) return SendBack(pObj);
  door::GoThrough(pObj, "QvSFX_s0_sc1_FootstepsGround");
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return door::OwnCursorIf(pObj, pObj.state >= kOpen);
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

}  // namespace qv::s01_sc03_door
