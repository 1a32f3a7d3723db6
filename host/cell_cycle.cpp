/*
 * Works out which cell an object shows at each tick from a count of ticks within one pass. The
 * count holds only while "CycleImages" has not been written since; otherwise Advance starts from
 * the object's tick counter.
 */
#include "host/cell_cycle.h"

#include <algorithm>

namespace qv::host {

bool CellCycle::IsInSinglePass(const LevelObjectFields& pObj) {
  return AppliesTo(pObj) && pObj.data.Bool("CycleImages") && pObj.data.Bool("OneCycle");
}

void CellCycle::Advance(LevelObjectFields& pObj) {
  CustomData& data = pObj.data;
  if (!data.Bool("CycleImages")) return;

  const bool once = data.Bool("OneCycle");
  const std::int64_t delay = std::max(1, data.Int("FrameDelay"));
  const std::int64_t lastCell = std::max(1, data.Int("NumCyclingCells")) - 1;
  // To and fro, an endless pass leaves its way back one short: the next pass begins with that cell.
  const std::int64_t steps =
      data.Bool("AutoReverse") ? std::max<std::int64_t>(1, 2 * lastCell + (once ? 1 : 0)) : lastCell + 1;
  const std::int64_t pass = steps * delay;

  std::int64_t count = Count(pObj).value_or(pObj.tickCounter);
  // An endless pass wraps here, on the tick after its count reached the end.
  if (count < 0 || count >= pass) count = 0;

  const std::int64_t step = count / delay;
  const std::int64_t cell = step <= lastCell ? step : 2 * lastCell - step;
  pObj.cell = static_cast<int>(data.Bool("ReverseCycle") ? lastCell - cell : cell);

  // Stored before the write below, which then makes this count stale and so ends the run.
  Resume(pObj, ++count);
  if (once && count == pass) {
    data.Set("CycleImages", false);
    data.Set("CycleFlag", true);
  }
}

std::optional<std::int64_t> CellCycle::Count(const LevelObjectFields& pObj) const {
  return pObj.data.BoolWrites("CycleImages") == writesAtStart_ ? count_ : std::nullopt;
}

void CellCycle::Resume(const LevelObjectFields& pObj, std::optional<std::int64_t> pCount) {
  count_ = pCount;
  writesAtStart_ = pObj.data.BoolWrites("CycleImages");
}

}  // namespace qv::host
