#pragma once

// A flag that waves in the wind.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "behaviours/common/common.h"

namespace qv::s06::waving_flag {

enum State { kWaving, kFadingAway, kGone };

// Each flag starts at a cell of its own, so that they do not wave in step.
inline void OnInit(LevelObject& pObj) {
  pObj.state = kWaving;
  pObj.cell = pObj.data.Int("StartCell");
  const std::int64_t headStart = std::int64_t{pObj.cell} * pObj.data.Int("FrameDelay");
  pObj.tickCounter = static_cast<int>(std::clamp<std::int64_t>(headStart, 0, std::numeric_limits<int>::max()));
  pObj.data.Set("CycleImages", true);
}

}  // namespace qv::s06::waving_flag
