// The mug from the small almirah, whatever its id says. It carries water to the cauldron and never wears out.

#include "behaviours/common/common.h"
#include "behaviours/families/mug.h"

namespace qv::s05_sc06_scr_small_almirah_open {

void Define(BehaviourTable& pTable) {
  mug::Setup(pTable);
  pTable.OnUpdate = cm::MoveToSlotUpdate;
}

}  // namespace qv::s05_sc06_scr_small_almirah_open
