// The darkness of the end room.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc06_overlay {

void Define(BehaviourTable& pTable) { s03::library::SetupOverlay<s03::library::IsEndRoomLit>(pTable); }

}  // namespace qv::s03_sc06_overlay
