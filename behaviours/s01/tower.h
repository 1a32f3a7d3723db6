#pragma once

// What the levels of the wizard tower have in common.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"

namespace qv::s01 {

inline constexpr std::string_view kTowerAmbience = "Ambient_WizardTowerFX";

constexpr LevelSound TowerSound(const Music& pMusic) { return {.ambience = kTowerAmbience, .music = pMusic}; }

inline constexpr std::string_view kFootstepsStairs = "QvSFX_s1_sc0_footsteps_wood_stairs";

// For a room whose polygon 0 leads back to its hallway.
inline constexpr Exit kBackToHallway[] = {{.polygons = Only(0), .cursor = "CURSOR_BACK", .sample = kFootstepsFloor}};

// Polygon 0 sends a held object back to the bar, whether it is an exit or not. The others refuse it.
inline constexpr HeldRule kPolygon0SendsBack{.released = Only(0), .taken = Only(0)};

}  // namespace qv::s01
