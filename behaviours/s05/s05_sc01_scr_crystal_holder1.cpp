// The crystal holder that the hint about the earth crystal points at.

#include "behaviours/common/common.h"
#include "behaviours/s05/crystal_holder.h"

namespace qv::s05_sc01_scr_crystal_holder1 {

void Define(BehaviourTable& pTable) { s05::crystal_holder::Setup(pTable, s05::crystal_holder::EarthHint::kSettled); }

}  // namespace qv::s05_sc01_scr_crystal_holder1
