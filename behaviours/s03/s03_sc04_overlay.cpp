// The darkness of the front desk.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc04_overlay {

void Define(BehaviourTable& pTable) { s03::library::SetupOverlay<s03::library::IsDeskLit>(pTable); }

}  // namespace qv::s03_sc04_overlay
