// The sand. It is never picked up: a click on it in the bar, in the right level, starts the confrontation.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s07_sc00_inv_sand {
namespace {

constexpr cm::FlightStyle kFlight{
    .centring = cm::FlightStyle::Centring::kByResizeRatios, .scrollsBar = false, .slidesBarIn = false};

void MoveToSlot(LevelObject& pObj, int pTicks, Trail pTrail) { cm::FlyToOwnSlot(pObj, pTicks, pTrail, kFlight); }

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  carried::Materialise(pObj);
  MoveToSlot(pObj, QvKeyToSlotTime, Trail::kOff);
}

void Cast(LevelObject& pObj) {
  if (pObj.data.Int("UseOnLevel1") != pObj.Stage().CurrentLevel())
    return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnBareClick<Cast>;
  pTable.Offer(op::MoveToSlot, MoveToSlot);
}

}  // namespace qv::s07_sc00_inv_sand
