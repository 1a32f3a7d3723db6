// The picture in the wizard room, which shows the code of the strong box.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/hint_paper.h"

namespace qv::s05_sc04_scr_show {

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnClick = hint_paper::OnClick<>;
  pTable.GetCursorInfo = hint_paper::GetCursorInfo;
  pTable.GetParticleSystemInfo = carried::GetParticleSystemInfo;
}

}  // namespace qv::s05_sc04_scr_show
