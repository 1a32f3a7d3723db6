// One of the magic doors. The one that the verdict has named leads to the sage; the others lead back outside, and the
// questioning starts over.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/families/door.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc02_door_magic {
namespace {

// A door takes its destination when the room loads, and the first click with an empty hand starts
// its opening animation. OnUpdate waits for that animation to end, and only then does another
// click walk through. WalkThrough settles the final destination, since casual mode can override
// the one stored at load, and leaves a flag for a new round of questions if the way does not lead
// to the sage.
enum State { kClosed, kOpening, kOpen };

constexpr int kLeaf = 0;     // polygon
constexpr int kOutside = 0;  // level
constexpr int kPassagesBeforeMercy = 2;

void OnLevelLoad(LevelObject& pObj) {
  // With RightDoor at 2, the door whose DoorId is 2 gets its RealNextLevel and a door with DoorId
  // 1 gets level 0.
  const bool isRight = cm::GetGlobalIntIndirect(pObj, "RightDoor") == pObj.data.Int("DoorId");
  pObj.data.Set("NextLevel1", isRight ? pObj.data.Int("RealNextLevel") : kOutside);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpening && cell_cycle::TakePassEnd(pObj)) pObj.state = kOpen;
}

void Open(LevelObject& pObj, int pPolyNum) {
  pObj.state = kOpening;
  pObj.polygons.PassOn(pPolyNum);
  cell_cycle::StartForwardPass(pObj);
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
}

// In casual mode the third passage leads on through any door.
bool CountPassageAndShowMercy(const LevelObject& pObj) {
  // The casual mode test comes first, so passages in other modes are not counted. Only a count of
  // exactly 3 matches.
  return IsCasualMode(pObj) && cm::AddGlobalIntIndirect(pObj, "VisitCount", 1) == kPassagesBeforeMercy + 1;
}

void WalkThrough(LevelObject& pObj) {
  const int sage = pObj.data.Int("RealNextLevel");
  const int destination = CountPassageAndShowMercy(pObj) ? sage : pObj.data.Int("NextLevel1");
  pObj.Stage().SetNextLevel(destination);
  // Comparing levels instead of doors lets a merciful passage through a wrong door retire the hint
  // too.
  if (destination == sage) {
    pObj.Hints().Retire(s02::RightDoorHint(pObj));
  } else {
    cm::SetGlobalValIndirect(pObj, "ResetHead", true);
  }
  cm::CompleteLevel(pObj, 1);
  pObj.Effect().Stop();
  PlayOwnSample(pObj, "MovementSound", "QvSFX_s0_sc1_FootstepsGround");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen) {
    WalkThrough(pObj);
  } else {
    // Clicks during the opening are not taken, so the animation cannot be restarted.
    return false;
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return door::OwnCursorIf(pObj, pObj.state > kClosed);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleOnlyOver<kLeaf>;
}

}  // namespace qv::s02_sc02_door_magic
