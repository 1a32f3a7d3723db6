// The torch holder of the front desk.

#include "behaviours/common/common.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc04_torch {
namespace {

namespace holder = s03::torch_holder;

constexpr Hint kFacts[] = {{"QV_S03_SC5_HINT2", 5, {"Sc5_scr_facts_10", 0}}};
constexpr holder::Room kFrontDesk{
    .level = 5,
    .hintsWhenLit = kFacts,
    .hintRetiredByTake = "QV_S03_SC5_HINT1",
    .hintRetiredBySand = "QV_S03_SC5_HINT3",
};

// Unlike the other rooms' holders, it takes a click while a torch goes in, and the torch on any of its polygons.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pObj.state == holder::kFilling && pName.empty()) return true;
  if (pObj.state == holder::kEmpty && !pName.empty() && pName == pObj.data.String("KeyObject1")) {
    holder::PutTorch(pObj, kFrontDesk, *pActorObj, pPolyNum);
    return true;
  }
  return holder::OnClick(pObj, kFrontDesk, pName, pActorObj, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  holder::Setup<kFrontDesk>(pTable);
  pTable.OnInit = holder::StartFilled;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc04_torch
