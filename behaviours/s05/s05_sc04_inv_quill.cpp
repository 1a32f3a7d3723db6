// The quill of the wizard room.

#include "behaviours/common/common.h"
#include "behaviours/families/quill.h"

namespace qv::s05_sc04_inv_quill {

void Define(BehaviourTable& pTable) { quill::Setup(pTable); }

}  // namespace qv::s05_sc04_inv_quill
