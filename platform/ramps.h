#pragma once

#include "platform/geometry.h"

namespace qv {

// Both ramps are plain values: behaviours start and ask them, the engine advances them once per tick and saves their
// fields. A ramp runs from the moment it is started for its full time, which may be a fraction, also over no distance,
// and ends exactly on its target. One that was never started is idle.

// A number that changes at a constant rate. At rest it is a full opacity.
//
// It counts its starts, so that the engine can tell at a glance, after every round of calls, that nobody has started
// it afresh: a start counts also when it changes nothing, and so does the assignment of another ramp. The fields set
// one by one, as a save is read, do not count.
struct ValueRamp {
  double from = 255;
  double to = 255;
  double duration = 0;
  double elapsed = 0;

  ValueRamp() = default;
  ValueRamp(const ValueRamp&) = default;  // a copy starts from the count of the original
  ValueRamp& operator=(const ValueRamp& pOther) {
    const double ran = pOther.elapsed;  // before the start, which may be of this very ramp
    Start(pOther.from, pOther.to, pOther.duration);
    elapsed = ran;
    return *this;
  }

  bool IsRunning() const { return elapsed < duration; }
  double Value() const { return IsRunning() ? from + (to - from) * elapsed / duration : to; }

  // Takes the place of a run under way.
  void Start(double pFrom, double pTo, double pTicks) {
    from = pFrom;
    to = pTo;
    duration = pTicks;
    elapsed = 0;
    ++starts_;
  }
  // Comes to rest on the value at once.
  void Set(double pValue) { Start(pValue, pValue, 0); }
  void Stop() { Set(Value()); }

  void Advance() {
    if (IsRunning()) ++elapsed;
  }

  // Changes with every start.
  unsigned Starts() const { return starts_; }

  // Two ramps are equal when they run alike, however often each was started.
  friend bool operator==(const ValueRamp& pA, const ValueRamp& pB) {
    return pA.from == pB.from && pA.to == pB.to && pA.duration == pB.duration && pA.elapsed == pB.elapsed;
  }

 private:
  unsigned starts_ = 0;
};

// A position that moves under a constant acceleration.
struct PositionRamp {
  Vec2 from;
  Vec2 target;
  Vec2 velocity;      // per tick, at the start
  Vec2 acceleration;  // per tick
  double duration = 0;
  double elapsed = 0;

  bool IsMoving() const { return elapsed < duration; }
  double RemainingTicks() const { return IsMoving() ? duration - elapsed : 0; }
  Vec2 Current() const {
    return IsMoving() ? from + velocity * elapsed + acceleration * (elapsed * elapsed / 2) : target;
  }

  // Both moves set out from the current position and take the place of a move under way.
  void MoveDecelerating(Vec2 pTarget, double pTicks) {
    if (pTicks <= 0) return Set(pTarget);
    const Vec2 launch = (pTarget - Current()) * (2 / pTicks);
    MovePreset(pTarget, launch, launch / -pTicks, pTicks);
  }
  void MovePreset(Vec2 pTarget, Vec2 pVelocity, Vec2 pAcceleration, double pTicks) {
    *this = {Current(), pTarget, pVelocity, pAcceleration, pTicks, 0};
  }

  // Comes to rest on the position at once.
  void Set(Vec2 pPosition) { *this = {pPosition, pPosition, {}, {}, 0, 0}; }

  void Advance() {
    if (IsMoving()) ++elapsed;
  }
};

}  // namespace qv
