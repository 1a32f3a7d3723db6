/*
 * Checks ramps that move a value or a position by one step per Advance and land exactly on their
 * target.
 */
#include "platform/ramps.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ValueRamp, RunsItsFullTimeEvenIfThatIsAFractionAndEndsOnItsTarget) {
  ValueRamp ramp;
  EXPECT_FALSE(ramp.IsRunning());

  ramp.Start(0, 100, 2.5);
  ramp.Advance();
  ramp.Advance();
  EXPECT_TRUE(ramp.IsRunning());
  // Two of 2.5 ticks give 100 * 2 / 2.5 = 80; the third is cut off at 100.
  EXPECT_EQ(ramp.Value(), 80);
  ramp.Advance();
  EXPECT_FALSE(ramp.IsRunning());
  EXPECT_EQ(ramp.Value(), 100);
}

TEST(ValueRamp, AssignedItselfGoesOnWhereItWas) {
  ValueRamp ramp;
  ramp.Start(0, 100, 4);
  ramp.Advance();
  const ValueRamp& same = ramp;
  ramp = same;
  EXPECT_EQ(ramp.Value(), 25);
}

TEST(PositionRamp, SlowsDownToItsTargetAndTakesItsTimeOverNoDistance) {
  PositionRamp ramp;
  ramp.MoveDecelerating({100, -40}, 2);
  ramp.Advance();
  // Halfway in time, the move has covered 1 - 0.5 * 0.5 = 0.75 of the distance; an even one would
  // be at 50, -20.
  EXPECT_EQ(ramp.Current(), (Vec2{75, -30}));
  ramp.Advance();
  EXPECT_FALSE(ramp.IsMoving());

  ramp.MoveDecelerating({100, -40}, 3);
  EXPECT_EQ(ramp.RemainingTicks(), 3);
  EXPECT_EQ(ramp.Current(), (Vec2{100, -40}));
}

}  // namespace
}  // namespace qv
