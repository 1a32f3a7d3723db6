// The second mirror of the mirror room.

#include "behaviours/common/common.h"
#include "behaviours/s04/rotating_mirror.h"

namespace qv::s04_sc11_mirror2 {

void Define(BehaviourTable& pTable) { s04::mirror::Setup(pTable); }

}  // namespace qv::s04_sc11_mirror2
