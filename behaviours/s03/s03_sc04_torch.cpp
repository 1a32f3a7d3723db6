// The torch holder of the front desk.

#include "behaviours/common/common.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc04_torch {
namespace {

constexpr Hint kFacts[] = {{"QV_S03_SC5_HINT2", 5, {"Sc5_scr_facts_10", 0}}};
constexpr s03::torch_holder::Room kFrontDesk{
    .level = 5,
    .hintsWhenLit = kFacts,
    .hintRetiredByTake = "QV_S03_SC5_HINT1",
    .hintRetiredBySand = "QV_S03_SC5_HINT3",
    .marksKeyHintsShown = false,
    .takesTorchOnAnyPolygon = true,
    .takesClickWhileFilling = true,
};

}  // namespace

void Define(BehaviourTable& pTable) { s03::torch_holder::Setup<kFrontDesk>(pTable); }

}  // namespace qv::s03_sc04_torch
