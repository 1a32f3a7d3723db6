// The rubble on the tower top. Four clicks clear it, the third of which finds an object, and open a way down to the
// study. It rests in the even states and fades in the odd ones.

#include "behaviours/common/common.h"

namespace qv::s01_sc02_rubble_on_floor {
namespace {

enum State { kUntouched = 0, kObjectShows = 4, kCleared = 8 };
enum Polygon { kLastStones = 3 };  // off by the time that the exit marker stands on it

void OnUpdate(LevelObject& pObj) {
  if (!AdvanceAfterFade(pObj)) return;
  if (pObj.state == kCleared) AddExitMarker(pObj, {0, "S01_SC2_EXIT_TOP", "down", kLastStones});
  pObj.polygons.Enable(pObj.data.Int("Poly"));
}

void ClearStep(LevelObject& pObj, int pPolyNum, std::string_view pSampleId) {
  ++pObj.state;
  FadeToNextCell(pObj);
  pObj.polygons.Disable(pPolyNum);
  pObj.data.Set("Poly", pPolyNum + 1);
  PlaySample(pObj, pSampleId);
}

void JumpDown(LevelObject& pObj) {
  cm::LoadNextLevel(pObj, 1);
  pObj.Hints().Retire("QV_S01_SC2_HINT1");
  PlaySample(pObj, "QvSFX_s1_sc2_footsteps_jump");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) {
    if (pObj.state != kCleared) return Refuse(pObj);
    return SendBack(pObj);
  }
  if (pObj.state % 2 != 0) return false;
  if (pObj.state == kCleared) {
    JumpDown(pObj);
  } else if (pObj.state != kObjectShows) {
    ClearStep(pObj, pPolyNum, "QvSFX_s1_sc2_stones_moved");
  } else if (SpawnHere(pObj)) {
    ClearStep(pObj, pPolyNum, "QvSFX_gen_ObjectPickup");
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  if (pName.empty() && pObj.state == kObjectShows) return Cursor("CURSOR_GRAB");
  return CursorIf(pName.empty() && pObj.state == kCleared, "CURSOR_DOWN");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kUntouched>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc02_rubble_on_floor
