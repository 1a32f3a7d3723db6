#pragma once

#include "platform/behaviour_table.h"

namespace qv::cm {

// Gives all fifteen callbacks their defaults. Most do nothing; a click is not taken, being picked up stops the particle
// effect, the cursor is the pointer and the hover sparkle shows.
void SetupTable(BehaviourTable& pTable);

}  // namespace qv::cm
