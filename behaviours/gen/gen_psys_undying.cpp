// A particle effect that shows for good.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"

namespace qv::gen_psys_undying {

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = effect_object::Show;
  pTable.OnLevelLoad = effect_object::ShowAgain;
}

}  // namespace qv::gen_psys_undying
