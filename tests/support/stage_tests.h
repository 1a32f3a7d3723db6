#pragma once

#include <gtest/gtest.h>

namespace qv {

// In the plain mode, with all that `qv-play --probe` adds; or on every device, in casual mode and with several seeds,
// the casual mode with what `qv-play --probe-waiting` adds.
void TestWalkthrough(int pStage, bool pPlain);

// With a save and a load between any two steps, but for the stretches from "# reloading off" to "# reloading on". What
// it tells is compared with a transcript of its own, since a fresh start-up draws other random numbers.
void TestReloading(int pStage, bool pFreshStartUp);

// QV_RANDOM_ACTIONS in the environment asks for more actions than the usual few thousand, QV_RANDOM_SEED for others.
void TestRandomPlay(int pStage);

}  // namespace qv

// The tests that every stage must pass: QV_STAGE_TESTS(3);
#define QV_STAGE_TESTS(number)                                                             \
  TEST(Stage##number, Walkthrough) { qv::TestWalkthrough(number, true); }                  \
  TEST(Stage##number, WalkthroughInEveryOtherMode) { qv::TestWalkthrough(number, false); } \
  TEST(Stage##number, ReloadingIntoAFreshStartUp) { qv::TestReloading(number, true); }     \
  TEST(Stage##number, ReloadingIntoTheRunningGame) { qv::TestReloading(number, false); }   \
  TEST(Stage##number, RandomPlay) { qv::TestRandomPlay(number); }                          \
  static_assert(true)
