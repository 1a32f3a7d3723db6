#pragma once

// All that a behaviour needs of the platform and of the common library `cm`.

#include <string_view>

#include "behaviours/common/basics.h"
#include "behaviours/common/cell_steps.h"
#include "behaviours/common/close_up.h"
#include "behaviours/common/flags.h"
#include "behaviours/common/flights.h"
#include "behaviours/common/globals.h"
#include "behaviours/common/hints.h"
#include "behaviours/common/info.h"
#include "behaviours/common/level_switch.h"
#include "behaviours/common/puzzles.h"
#include "behaviours/common/setup_table.h"
#include "behaviours/common/spawning.h"
#include "platform/invariant.h"
#include "platform/level_object.h"
#include "platform/operation.h"
