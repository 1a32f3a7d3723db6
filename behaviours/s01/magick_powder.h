#pragma once

// A powder that is thrown into the laboratory's portal. It never runs out, and leaves the bar once the portal has been
// reversed.

#include "behaviours/common/common.h"

namespace qv::s01::magick_powder {

void Setup(BehaviourTable& pTable);

}  // namespace qv::s01::magick_powder
