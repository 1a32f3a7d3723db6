#pragma once

// The shutter in front of the bookshelf's close-up. It tells the rows to appear, and the background tells them to go,
// through integer flags that hold one token for each row.

#include "behaviours/common/common.h"

namespace qv::s06::shutter {

inline constexpr int kRows = 3;

namespace op {
// Closes the shutter, which then leaves the level.
inline constexpr OwnerOperation CloseAnime{"CloseAnime"};
}  // namespace op

}  // namespace qv::s06::shutter
