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
  // What runs, which a load loses.
  struct Running {
    std::string systemId;
    int ticksLeft = 0;
  };

  TimedEffect(std::string_view pOwnerName, const StageData& pStage, EventSink& pEvents)
      : ownerName_(pOwnerName), stage_(pStage), events_(pEvents) {}

  // "" when none runs.
  std::string_view SystemId() const { return IsRunning() ? std::string_view(systemId_) : ""; }
  bool IsPlayingOut() const { return ticksLeft_ > 0; }

  void Advance() {
    if (IsPlayingOut()) --ticksLeft_;
  }
  void Lose() { ticksLeft_ = 0; }
  std::optional<Running> Now() const {
    return IsRunning() ? std::optional<Running>({systemId_, ticksLeft_}) : std::nullopt;
  }
  // Runs on from where another game's effect stands, or is lost, without a report.
  void RunOn(const std::optional<Running>& pRunning) {
    ticksLeft_ = pRunning ? pRunning->ticksLeft : 0;
    if (pRunning) systemId_ = pRunning->systemId;
  }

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
