// The vat of acid, which gives up what lies in it after "MaxCell" mugs of water. The cell counts the pours, and each
// pour takes two states: an odd one while it fades in, an even one at rest.

#include "behaviours/common/common.h"
#include "behaviours/families/fillable.h"

namespace qv::s01_sc06_acid_vat {
namespace {

enum Polygon { kSurface };

constexpr int kStatesToEmptied = 10;

int FullState(const LevelObject& pObj) { return 2 * pObj.data.Int("MaxCell"); }

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != 2 * pObj.cell - 1 || !AdvanceAfterFade(pObj)) return;
  pObj.data.Set("HintAlreadyShown", false);
  pObj.polygons.Enable(kSurface);
  if (pObj.cell == pObj.data.Int("MaxCell")) cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
}

void Pour(LevelObject& pObj, LevelObject& pMug, int pPolyNum) {
  if (!op::IsFilled(pMug) || pObj.state >= FullState(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
    ReleaseHeld(pObj);
    return;
  }
  pObj.Hints().Retire("QV_S01_SC6_HINT00");
  ++pObj.state;
  FadeToNextCell(pObj);
  pObj.polygons.Disable(pPolyNum);
  UseOn(pMug, pObj);
  PlaySample(pObj, "QvSFX_s1_sc6_Pour_Liquid");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state != FullState(pObj)) return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  if (!SpawnHere(pObj)) return;
  pObj.state += kStatesToEmptied;
  FadeToNextCell(pObj);
  pObj.polygons.Disable(pPolyNum);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
  } else if (pName == pObj.data.String("WaterContainer")) {
    Pour(pObj, *pActorObj, pPolyNum);
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s01_sc06_acid_vat
