// The water in the arcane store. It sinks by a cell with every mug, but never runs dry.

#include "behaviours/common/common.h"
#include "behaviours/families/fillable.h"

namespace qv::s01_sc06_water_container {
namespace {

void Fill(LevelObject& pObj, LevelObject& pMug) {
  pObj.Hints().Retire("QV_S01_SC6_HINT2");
  pObj.Hints().Add({"QV_S01_SC6_HINT00", 6, {"sc6_inv_mug", 0}, {"sc6_scr_acid_vat", 0}});
  if (op::IsFilled(pMug)) return cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");

  UseOn(pMug, pObj);
  pObj.data.Set("KeyObjectHintShown", true);
  FadeToNextCell(pObj);
  PlayOwnSample(pObj, "KeyUsedSfxId");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pName == pObj.data.String("KeyObject")) {
    Fill(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s01_sc06_water_container
