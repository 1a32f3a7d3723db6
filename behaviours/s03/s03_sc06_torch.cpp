// The torch holder of the end room.

#include "behaviours/common/common.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc06_torch {
namespace {

constexpr Hint kFacts[] = {
    {"QV_S03_SC7_HINT1", 7, {"Sc5_scr_facts_4", 0}}, {"QV_S03_SC7_HINT2", 7, {"Sc5_scr_facts_5", 0}},
    {"QV_S03_SC7_HINT3", 7, {"Sc5_scr_facts_6", 0}}, {"QV_S03_SC7_HINT4", 7, {"Sc5_scr_facts_7", 0}},
    {"QV_S03_SC7_HINT5", 7, {"Sc5_scr_facts_8", 0}}, {"QV_S03_SC7_HINT6", 7, {"Sc5_scr_facts_9", 0}},
};
// For the background, the two racks and the scale.
constexpr std::string_view kChangeAliases[] = {"SceneChange", "SceneChange1", "SceneChange2", "SceneChange3"};
constexpr s03::torch_holder::Room kEndRoom{.level = 7, .hintsWhenLit = kFacts, .changeAliases = kChangeAliases};

}  // namespace

void Define(BehaviourTable& pTable) { s03::torch_holder::Setup<kEndRoom>(pTable); }

}  // namespace qv::s03_sc06_torch
