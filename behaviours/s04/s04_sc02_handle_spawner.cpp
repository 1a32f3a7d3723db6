// The car's compartment. One click opens it, and another takes the crank's handle.

#include "behaviours/common/common.h"

namespace qv::s04_sc02_handle_spawner {
namespace {

enum State { kClosed, kOpening, kOpen, kVanishing, kGone };
enum Polygon { kLid, kHandle };

void OnUpdate(LevelObject& pObj) { AdvanceAfterFade(pObj); }

void Open(LevelObject& pObj, int pPolyNum) {
  pObj.state = kOpening;
  pObj.polygons.PassOn(pPolyNum);
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s0_sc2_BookOpen");
}

void Take(LevelObject& pObj, int pPolyNum) {
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Retire("QV_S04_SC2_HINT2");
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.state = kVanishing;
  pObj.polygons.Disable(pPolyNum);
  FadeOut(pObj, QvFadeAnotherTimeShort);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen) {
    Take(pObj, pPolyNum);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kHandle && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc02_handle_spawner
