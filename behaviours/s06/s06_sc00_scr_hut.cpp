// The hut. Two blows of the pick axe break its wall, and the opening gives one object.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s06/obstacle.h"

namespace qv::s06_sc00_scr_hut {
namespace {

// Blows and finished fades count this up one by one; kEmptied is set by Touch when the content has
// been taken.
enum State { kWhole, kCracking, kCracked, kBreaking, kBrokenOpen, kEmptied };
enum Polygon { kWall, kOpening };

void OnInit(LevelObject& pObj) {
  pObj.state = kWhole;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  // The test for kEmptied comes first, so that no later fade can move the state past its last
  // value.
  if (pObj.state == kEmptied || !AdvanceAfterFade(pObj)) return;
  if (pObj.state == kBrokenOpen) {
    pObj.polygons.PassOn(kWall);
  } else {
    pObj.polygons.Enable(kWall);
  }
}

bool Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kWall) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pPolyNum != kOpening || pObj.state != kBrokenOpen) return false;
  // Without a successful spawn the state stays kBrokenOpen and the opening can be clicked again.
  if (SpawnHere(pObj, "SpawnObject2")) {
    pObj.state = kEmptied;
    ShowEmptied(pObj);
  }
  return true;
}

void Hit(LevelObject& pObj) {
  // The first blow makes 0 into kCracking, 1, and leaves the tool on the pointer. The second makes
  // kCracked, 2, into kBreaking, 3, which lets the tool go and raises the dust.
  if (++pObj.state == kBreaking) {
    pObj.data.Set("HintAlreadyShown", false);
    ReleaseHeld(pObj);
    s06::obstacle::RaiseDust(pObj, "s06_sc00_scr_hut_hit_dust");
  }
  // This switches the wall off until the fade ends, so a blow cannot land in between and skip a
  // state.
  s06::obstacle::Crumble(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty()) return Touch(pObj, pPolyNum);
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  pObj.data.Set("KeyObject1HintShown", true);
  if (pPolyNum != kWall) return s06::obstacle::TurnToolAway(pObj);
  Hit(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kOpening>;
}

}  // namespace qv::s06_sc00_scr_hut
