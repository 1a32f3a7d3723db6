// The table on the tower top.

#include "behaviours/common/common.h"
#include "behaviours/s01/magic_field.h"

namespace qv::s01_sc02_table {

void Define(BehaviourTable& pTable) {
  s01::magic_field::Setup(pTable);
  pTable.GetCursorInfo = GrabCursorIn<s01::magic_field::kFieldStands>;
}

}  // namespace qv::s01_sc02_table
