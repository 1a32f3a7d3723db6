// The rubble before the guard room. The first stroke only breaks the shovel; two more with the mended one clear it, and
// each of those adds 1 to the flag behind "GuardRoomOpen".

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s03/petal_hint.h"

namespace qv::s03_sc02_rubble {
namespace {

enum State { kWhole, kShifting, kHalfCleared, kVanishing, kDustSettling, kGone };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kDustSettling && !pObj.Effect().IsRunning()) {
    pObj.state = kGone;
    pObj.done = true;
  } else if (pObj.state < kDustSettling && AdvanceAfterFade(pObj)) {
    cm::AddGlobalIntIndirect(pObj, "GuardRoomOpen", 1);
    if (pObj.state != kHalfCleared) return;
    pObj.drawMode = DrawMode::kFadeAppearDisappear;
    pObj.polygons.Enable(pObj.data.Int("pPolyNum"));
  }
}

void BreakShovel(LevelObject& pObj) {
  ReleaseHeld(pObj);
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "PetalTaken"), pObj, s03::kBringPetalHint);
  PlaySample(pObj, "QvSFX_s3_sc2_handle_broken");
  pObj.data.Add("HitsNumber", 1);
}

void Shift(LevelObject& pObj, int pPolyNum) {
  FadeToNextCell(pObj);
  pObj.state = kShifting;
  pObj.data.Set("pPolyNum", pPolyNum);
  pObj.polygons.Disable(pPolyNum);
  pObj.data.Add("HitsNumber", 1);
}

void Clear(LevelObject& pObj) {
  FadeOut(pObj, QvFadeAnotherTimeShort);
  pObj.polygons.DisableAll();
  pObj.state = kVanishing;
  ReleaseHeld(pObj);
}

void Strike(LevelObject& pObj, LevelObject& pShovel, int pPolyNum) {
  UseOn(pShovel, pObj);
  pObj.Effect().Start(pObj.data.String("ParticleSystemName_01"));
  const int hits = pObj.data.Int("HitsNumber");
  if (hits == 0) {
    BreakShovel(pObj);
  } else if (hits == 1) {
    Shift(pObj, pPolyNum);
  } else {
    Clear(pObj);
  }
  PlaySample(pObj, "QvSFX_s3_sc2_stone_moved");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);

  pObj.data.Set("KeyObject1HintShown", true);
  if (cm::GetGlobalBoolIndirect(pObj, "HandleBroken")) return Refuse(pObj);
  // A stroke that cut the shifting short would lose its count, and the guard room would never open.
  if (pObj.state != kShifting) Strike(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kWhole>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc02_rubble
