#pragma once

// A flag that waves in the wind.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"

namespace qv::s06::waving_flag {

enum State { kWaving, kFadingAway, kGone };

// Each flag starts at a cell of its own, so that they do not wave in step.
inline void OnInit(LevelObject& pObj) {
  pObj.state = kWaving;
  pObj.cell = pObj.data.Int("StartCell");
  cell_cycle::Resume(pObj);
}

}  // namespace qv::s06::waving_flag
