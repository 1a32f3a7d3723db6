// The knob of the lathe, which is turned once.

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe_screw.h"

namespace qv::s04_sc14_knob {

void Define(BehaviourTable& pTable) { s04::screw::Setup(pTable); }

}  // namespace qv::s04_sc14_knob
