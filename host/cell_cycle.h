#pragma once

#include <cstdint>
#include <optional>

#include "platform/level_object.h"

namespace qv::host {

// The cell animation that the engine times for an object.
class CellCycle {
 public:
  static bool AppliesTo(const LevelObjectFields& pObj) {
    return pObj.drawMode == DrawMode::kCyclingCells || pObj.drawMode == DrawMode::kSeparateImages;
  }
  static bool IsInSinglePass(const LevelObjectFields& pObj);

  // One tick, before the object's tick counter goes up.
  void Advance(LevelObjectFields& pObj);

  // What a save holds: the count of the run under way. Nothing when there is none, or when a new one is about to start.
  std::optional<std::int64_t> Count(const LevelObjectFields& pObj) const;
  void Resume(const LevelObjectFields& pObj, std::optional<std::int64_t> pCount);

 private:
  std::optional<std::int64_t> count_;
  unsigned writesAtStart_ = 0;  // of "CycleImages": each further write starts a run
};

}  // namespace qv::host
