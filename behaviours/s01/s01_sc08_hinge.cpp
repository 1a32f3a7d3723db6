// One of the four hinges that hold the almirah shut. A tool removes it.

#include "behaviours/common/common.h"

namespace qv::s01_sc08_hinge {
namespace {

// Takes a hinge off with the object named by KeyObject. Unscrew starts the fade and sets the
// SceneChange flag at once, but OnUpdate adds to HingesRemoved only when the fade is over.
enum State { kInPlace = 1, kComingOff, kGone };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kComingOff || IsFading(pObj)) return;
  // Leaving kComingOff in the same update as the count makes a hinge add 1 and no more.
  pObj.state = kGone;
  pObj.done = true;
  cm::AddGlobalIntIndirect(pObj, "HingesRemoved", 1);
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
}

void Unscrew(LevelObject& pObj, LevelObject& pTool, int pPolyNum) {
  pObj.data.Set("KeyObjectHintShown", true);
  pObj.Hints().Retire("QV_S01_SC8_HINT1");
  pObj.state = kComingOff;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
  pObj.polygons.Disable(pPolyNum);
  PlayOwnSample(pObj, "OpenSoundId");
  UseOn(pTool, pObj);
  cm::SetGlobalValIndirect(pObj, "SceneChange", true);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    if (pObj.state == kInPlace) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  // The state check keeps the tool from being used again on a hinge that is already coming off.
  if (pName != pObj.data.String("KeyObject") || pObj.state != kInPlace) return Refuse(pObj);
  Unscrew(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kInPlace>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s01_sc08_hinge
