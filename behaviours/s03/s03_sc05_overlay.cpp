// The darkness of the shelves.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc05_overlay {

void Define(BehaviourTable& pTable) { s03::library::SetupOverlay<s03::library::AreShelvesLit>(pTable); }

}  // namespace qv::s03_sc05_overlay
