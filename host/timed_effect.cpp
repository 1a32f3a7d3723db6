/*
 * Starts and stops an effect by setting the tick count that `Advance` lowers, and reports each
 * start and each stop of a running effect.
 */
#include "host/timed_effect.h"

namespace qv::host {

void TimedEffect::Run(std::string_view pSystemId, std::optional<int> pPolyNum) {
  if (pPolyNum) {
    events_.Report(EventKind::kEffect, pSystemId, "{} {}", ownerName_, *pPolyNum);
  } else {
    events_.Report(EventKind::kEffect, pSystemId, "{}", ownerName_);
  }
  const auto length = stage_.effectLengths.find(pSystemId);
  // An effect without a listed length gets -1, which `Advance` leaves alone.
  ticksLeft_ = length != stage_.effectLengths.end() ? length->second : kEndless;
  systemId_ = pSystemId;
}

void TimedEffect::Halt(bool pAtOnce) {
  if (!IsRunning()) return;
  events_.Report(EventKind::kRequest, pAtOnce ? "stop effect at once" : "stop effect", "{}, {}", systemId_, ownerName_);
  ticksLeft_ = 0;
}

}  // namespace qv::host
