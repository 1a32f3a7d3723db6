// The torch holder of the shelves.

#include "behaviours/common/common.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc05_torch {
namespace {

// Describes this room to the shared torch holder code, with level number 6 and four hints for when
// it is lit. Both tables are constants because Setup takes the room as a template argument.
constexpr Hint kFacts[] = {
    {"QV_S03_SC6_HINT1", 6, {"Sc5_scr_facts_1", 0}},
    {"QV_S03_SC6_HINT2", 6, {"Sc5_scr_facts_2", 0}},
    {"QV_S03_SC6_HINT3", 6, {"Sc5_scr_facts_3", 0}},
    {"QV_S03_SC6_HINT4", 6, {"Sc5_scr_parchment", 0}},
};
constexpr s03::torch_holder::Room kShelves{.level = 6, .hintsWhenLit = kFacts};

}  // namespace

void Define(BehaviourTable& pTable) { s03::torch_holder::Setup<kShelves>(pTable); }

}  // namespace qv::s03_sc05_torch
