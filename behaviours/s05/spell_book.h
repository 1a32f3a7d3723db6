#pragma once

#include "behaviours/common/common.h"

namespace qv::s05::op {

// The loose paper has been found: the spell book shows its second text from now on.
inline constexpr Operation<void(LevelObject&)> ChangeBook{"ChangeBook"};

}  // namespace qv::s05::op
