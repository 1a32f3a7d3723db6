// The wax impression of a drilled key. It opens nothing, but takes the marks of the lock.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/key_drill.h"

namespace qv::s04_sc10_inv_processed_wax_key {

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = s04::InitProcessedKey;
}

}  // namespace qv::s04_sc10_inv_processed_wax_key
