// The guard room's door, which opens at a click once the rubble is gone.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc02_door {
namespace {

// A bare click goes to Touch, which describes, opens or enters depending on a global counter and
// the state. Open starts the cells running, and OnUpdate waits for their end before it sets kOpen
// and turns the doorway on. The door both reads and raises the counter behind "GuardRoomOpen".
enum State { kShut, kOpening, kOpen };
enum Polygon { kLeaf, kDoorway };

constexpr int kRubbleCleared = 2;  // the flag behind "GuardRoomOpen"

void OnUpdate(LevelObject& pObj) {
  // The order matters: EndCellMulti is reached only while the door is opening and no fade is
  // running.
  if (pObj.state != kOpening || IsFading(pObj) || !cm::EndCellMulti(pObj)) return;
  pObj.state = kOpen;
  pObj.polygons.Enable(kDoorway);
  // This takes the counter past the threshold, for instance from 2 to 3. Touch tests for less than
  // kRubbleCleared, so the door still counts as free.
  cm::AddGlobalIntIndirect(pObj, "GuardRoomOpen", 1);
}

void Open(LevelObject& pObj) {
  pObj.state = kOpening;
  pObj.polygons.Disable(kLeaf);
  cm::NextCellMulti(pObj);
  AddExitMarker(pObj, {4, "S03_SC2_ENTER_GUARD_ROOM", "forward", kLeaf});
  PlaySample(pObj, "QvSFX_s2_sc0_door_open");
}

void Enter(LevelObject& pObj) {
  door::GoThrough(pObj, "QvSFX_s0_sc1_FootstepsGround");
  s03::kThreshold.Mark(pObj);
}

bool Touch(LevelObject& pObj) {
  if (cm::GetGlobalIntIndirect(pObj, "GuardRoomOpen") < kRubbleCleared) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kShut) {
    Open(pObj);
  } else if (pObj.state == kOpen) {
    Enter(pObj);
  } else {
    // While the door is opening the click is left untaken, so the opening can be neither restarted
    // nor cut short.
    return false;
  }
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) return Touch(pObj);
  // Only a fully open door makes the player let go of the item. While it is shut or still opening,
  // the item is reported as not working.
  if (pObj.state == kOpen) {
    ReleaseHeld(pObj);
  } else {
    cm::ObjDoesNotWork(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pObj.state >= kOpening && pName.empty(), "CURSOR_FORWARD");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kShut>;
  pTable.OnLevelExit = s03::FadeAmbienceAtThreshold;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleOnlyOver<kLeaf>;
}

}  // namespace qv::s03_sc02_door
