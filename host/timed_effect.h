#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/event.h"
#include "host/stage_data.h"
#include "platform/particle_effect.h"

namespace qv::host {

// A particle effect that is nothing but its length.
class TimedEffect final : public ParticleEffect {
 public:
  TimedEffect(std::string_view pOwnerName, const StageData& pStage, EventSink& pEvents)
      : ownerName_(pOwnerName), stage_(pStage), events_(pEvents) {}

  // "" when none runs.
  std::string_view SystemId() const { return IsRunning() ? std::string_view(systemId_) : ""; }
  bool IsPlayingOut() const { return ticksLeft_ > 0; }

  void Advance() {
    if (IsPlayingOut()) --ticksLeft_;
  }
  void Lose() { ticksLeft_ = 0; }

  bool IsRunning() const override { return ticksLeft_ != 0; }
  bool HasFinished() const override { return ticksLeft_ == 0; }

 private:
  static constexpr int kEndless = -1;

  void Run(std::string_view pSystemId, std::optional<int> pPolyNum) override;
  void Halt(bool pAtOnce) override;

  int ticksLeft_ = 0;
  std::string systemId_;
  std::string_view ownerName_;
  const StageData& stage_;
  EventSink& events_;
};

}  // namespace qv::host
