#pragma once

// A request for a rating, some time after a milestone. The object's "Counter" holds the ticks to wait.

#include "behaviours/common/common.h"

namespace qv::review_countdown {

// Call it on every tick after the milestone. True, once, when it is time to prompt.
inline bool FallsDue(LevelObject& pObj) { return pObj.data.Int("Counter") >= 0 && pObj.data.Add("Counter", -1) < 0; }

}  // namespace qv::review_countdown
