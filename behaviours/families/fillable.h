#pragma once

// A carried container. Whatever it is used on first asks whether it is full, and then calls its OnUse; the container
// tells its source from its consumers by that object's name.

#include "behaviours/common/common.h"

namespace qv {
namespace op {

inline constexpr Operation<bool(LevelObject&)> IsFilled{"IsFilled"};

}  // namespace op
}  // namespace qv
