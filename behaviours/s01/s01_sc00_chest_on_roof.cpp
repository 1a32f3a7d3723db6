// The chest up on the study's roof, which fades away when it is knocked. Its states are those that the level data gives
// its draw mode.

#include "behaviours/common/common.h"
#include "behaviours/s01/study_chests.h"

namespace qv::s01_sc00_chest_on_roof {
namespace {

int InPlace(const LevelObject& pObj) { return pObj.data.Int("AppearStart") + 1; }

void OnInit(LevelObject& pObj) { pObj.state = InPlace(pObj); }

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == InPlace(pObj)) {
    cm::HintSparkle(pObj, true, {.firstWait = 10, .interval = 10, .system = "s01_sc0_chest_roof_hint"});
  } else if (pObj.state == pObj.data.Int("DisappearStart") && !IsFading(pObj)) {
    pObj.state = pObj.data.Int("DisappearEnd");
  }
}

void Knock(LevelObject& pObj, LevelObject& pRod, int pPolyNum) {
  pObj.data.Set("DontAutoStopParticleSystem", false);
  pObj.state = pObj.data.Int("DisappearStart");
  pObj.polygons.Disable(pPolyNum);
  FadeOut(pObj, QvFadeAnotherTimeShort);
  cm::SetGlobalValIndirect(pObj, "ChestFallsDown", true);
  PlayOwnSample(pObj, "UseSoundId");
  UseOn(pRod, pObj);
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = s01::OnChestClick<Knock>;
}

}  // namespace qv::s01_sc00_chest_on_roof
