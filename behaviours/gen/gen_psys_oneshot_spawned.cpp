// A particle effect that plays once, as soon as it comes into play.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"

namespace qv::gen_psys_oneshot_spawned {

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = effect_object::Show;
  pTable.OnLevelLoad = effect_object::ShowAgain;
  pTable.OnUpdate = effect_object::EndWithEffect;
}

}  // namespace qv::gen_psys_oneshot_spawned
