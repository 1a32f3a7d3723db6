// The token of a fact, which flies into the journal.

#include "behaviours/common/common.h"
#include "behaviours/families/facts.h"

namespace qv::s01_sc02_data {

void Define(BehaviourTable& pTable) { facts::SetupToken(pTable); }

}  // namespace qv::s01_sc02_data
