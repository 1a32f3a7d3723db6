#pragma once

#include "behaviours/common/common.h"

namespace qv::op {

// The cut rod calls this on the object that has used it up, so everything that accepts the rod must offer it.
inline constexpr Operation<void(LevelObject&)> OnRodUsed{"OnRodUsed"};

}  // namespace qv::op
