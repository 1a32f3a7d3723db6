#pragma once

// The cell cycle of a thing that turns forward from where it stands, and perhaps back again: the key in the vault's
// lock, the vault door, the rod in the workshop's lathe.

#include <cstdint>

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"

namespace qv::s04::turning {

inline void StartFromCurrentCell(LevelObject& pObj) {
  pObj.data.Set("OneCycle", true);
  pObj.data.Set("ReverseCycle", false);
  cell_cycle::Resume(pObj);
}

// Call it on every tick of the forward pass. True when that has ended and the way back has begun.
inline bool TurnBackAtEnd(LevelObject& pObj) {
  if (!cell_cycle::IsPassOver(pObj)) return false;
  cell_cycle::StartReversePass(pObj);
  return true;
}

// Call it on every tick of the way back. True when the thing can be taken out. Zeroing the counter at the cell under
// the key does not rewind the pass, which the engine ends all the same.
inline bool ComeToRest(LevelObject& pObj, const Key& pRestCellKey) {
  CustomData& data = pObj.data;
  const std::int64_t cellsBack = data.Int("NumCyclingCells") - data.Int(pRestCellKey);
  if (pObj.tickCounter > cellsBack * data.Int("FrameDelay")) {
    pObj.tickCounter = 0;
    return false;
  }
  if (!cell_cycle::IsPassOver(pObj)) return false;
  data.Set("CycleFlag", false);
  pObj.polygons.Enable(0);
  pObj.drawMode = DrawMode::kFrontFadeMulti;
  return true;
}

}  // namespace qv::s04::turning
