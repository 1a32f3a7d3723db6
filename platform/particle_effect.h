#pragma once

#include <optional>
#include <string_view>

#include "platform/service.h"

namespace qv {

// The one particle effect of a level object. It runs from the call that starts it until it is stopped or has played
// out. It is lost at a level change and at a load, and then reads as finished and not running.
class ParticleEffect : public Service {
 public:
  // Sets the particle system up, in place of the one before, and starts it, from a polygon if one is given.
  void Start(std::string_view pSystemId, std::optional<int> pPolyNum = std::nullopt) { Run(pSystemId, pPolyNum); }

  // Stopping an effect that does not run is harmless.
  void Stop() { Halt(false); }
  void StopAtOnce() { Halt(true); }

  virtual bool IsRunning() const = 0;
  virtual bool HasFinished() const = 0;

 protected:
  virtual void Run(std::string_view pSystemId, std::optional<int> pPolyNum) = 0;
  // With the stop flag true the particles in the air vanish too; else they may live out their time on the screen.
  virtual void Halt(bool pAtOnce) = 0;
};

}  // namespace qv
