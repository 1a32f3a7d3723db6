// A flag at the entrance that waves for good.

#include "behaviours/common/common.h"
#include "behaviours/s06/waving_flag.h"

namespace qv::s06_sc00_scr_flag_anime {

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = s06::waving_flag::OnInit;
}

}  // namespace qv::s06_sc00_scr_flag_anime
