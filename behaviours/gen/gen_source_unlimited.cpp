// A source at which one kind of carried container is filled, as often as the player likes.

#include "behaviours/common/common.h"
#include "behaviours/families/fillable.h"

namespace qv::gen_source_unlimited {
namespace {

void Fill(LevelObject& pObj, LevelObject& pContainer) {
  if (op::IsFilled(pContainer)) {
    RefuseWith(pObj, "InfoStr2", "InfoTime2");
    ReleaseHeld(pObj);
    return;
  }
  cm::DisableHint(pObj);
  UseOn(pContainer, pObj);
  PlayOwnSample(pObj, "KeyUsedSfxId");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  Fill(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::gen_source_unlimited
