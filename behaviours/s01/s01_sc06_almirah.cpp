// The almirah as seen from the arcane store, and the way into its close-up.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"
#include "behaviours/s01/hinges.h"

namespace qv::s01_sc06_almirah {
namespace {

// Shows the almirah shut until its hinges are off, then open, and lets a bare click go through to
// the close-up. The hinges are checked on level load and not on each update, so the open picture
// appears when the player enters the store.
enum State { kShut, kShownOpen, kOpen };

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  AddExitMarker(pObj, {8, "S01_SC06_ZOOM_ARCANE", "zoom", 0});
}

void OnLevelLoad(LevelObject& pObj) {
  // The state guard lets the cell move on only once: later loads find the state past kShut and
  // keep the open picture.
  if (pObj.state != kShut || !s01::AreAllHingesOff(pObj)) return;
  pObj.state = kShownOpen;
  ++pObj.cell;
}

void OnUpdate(LevelObject& pObj) { AdvanceAfterFade(pObj); }

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return SendBack(pObj);
  door::GoThrough(pObj);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return door::OwnCursorIf(pObj, pName.empty());
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s01_sc06_almirah
