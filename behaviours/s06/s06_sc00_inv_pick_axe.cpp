// The pick axe. What it breaks does not use it up; it is left behind on the way into the monastery.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s06_sc00_inv_pick_axe {

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
}

}  // namespace qv::s06_sc00_inv_pick_axe
