/*
 * Runs the shared stage tests for stage 1 through one macro.
 */
#include "tests/support/stage_tests.h"

QV_STAGE_TESTS(1);
