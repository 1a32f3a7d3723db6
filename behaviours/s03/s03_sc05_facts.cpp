// A fact on its way into the journal.

#include "behaviours/common/common.h"
#include "behaviours/families/facts.h"

namespace qv::s03_sc05_facts {

void Define(BehaviourTable& pTable) { facts::SetupToken(pTable); }

}  // namespace qv::s03_sc05_facts
