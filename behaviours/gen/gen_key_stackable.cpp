// A carried object that shares its slot with others of its name.

#include "behaviours/common/common.h"
#include "behaviours/families/stack.h"

namespace qv::gen_key_stackable {

void Define(BehaviourTable& pTable) { stack::Setup(pTable); }

}  // namespace qv::gen_key_stackable
