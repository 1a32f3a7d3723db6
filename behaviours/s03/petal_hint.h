#pragma once

#include "behaviours/common/common.h"

namespace qv::s03 {

// Sends the player to the man, once the first petal is taken and the shovel broken.
inline constexpr Hint kBringPetalHint{"QV_S03_SC0_HINT1", 0, {"Sc0_Scr_BG_Twisting_Path", 1}};

}  // namespace qv::s03
