/*
 * Holds hints as constants, each with its id, a number and one or two target objects, so that the
 * objects that add the same hint cannot differ in its details.
 */
#pragma once

// The hints that more than one object can add.

#include "platform/hint_registry.h"

namespace qv::s04 {

inline constexpr Hint kAskNeighbourHint{"QV_S04_SC1_HINT2", 1, {"sc01_neighbour_door", 0}};
inline constexpr Hint kMendFuseHint{"QV_S04_SC4_HINT1", 4, {"sc04_inv_fuse", 0}, {"sc02_inv_wire", 0}};
inline constexpr Hint kStrikeArcadeHint{"QV_S04_SC5_HINT2", 5, {"sc05_scr_video_game", 3}, {"sc07_inv_hammer", 0}};
inline constexpr Hint kGlueShardsHint{"QV_S04_SC8_HINT3", 8, {"sc07_inv_glue", 0}, {"sc08_scr_table", 0}};
inline constexpr Hint kHeatSolutionHint{"QV_S04_SC0_HINT2", 0, {"sc07_inv_mug", 0}, {"sc00_solar_cooker", 0}};

}  // namespace qv::s04
