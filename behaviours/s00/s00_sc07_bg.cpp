// The hall: the way down to the study, the almirah's close-up, and a one-time introduction.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc07_bg {
namespace {

// Polygons 0 and 1 are taken here, which is why kLooks begins at 2.
constexpr Exit kExits[] = {
    {.polygons = Only(0), .index = 1, .cursor = "CURSOR_DOWN", .sample = kFootstepsFloor},
    {.polygons = Only(1), .index = 2, .cursor = "CURSOR_ZOOM"},
};
constexpr Look kLooks[] = {{.polygons = Range(2, 12), .shift = -1}};
// The last number is the polygon that the marker belongs to, so it has to agree with kExits: 0 is
// the way down, 1 the zoom.
constexpr ExitMarker kMarkers[] = {{4, "S00_SC7_EXIT_STUDY", "down", 0}, {8, "S00_SC7_ZOOM_HALL", "zoom", 1}};
// The almirah's close-up retires QV_S00_SC6_HINT1 by its id, so a change of that text has to be
// made in both places.
constexpr Hint kHints[] = {
    {"QV_S00_SC6_HINT1", 6, {"Sc6_Bg_The_Hall", 1}},
    {"QV_S00_SC6_HINT2", 6, {"Sc6_scr_knob", 0}},
    {"QV_S00_SC6_HINT3", 6, {"Sc6_scr_purdah", 0}},
};
constexpr Background kHall{
    .sound = s00::kMansionSound,
    .exits = kExits,
    .looks = kLooks,
    .markers = kMarkers,
    .hints = kHints,
    .intro = "QV_JE_STG0_LV6",
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kHall>(pTable); }

}  // namespace qv::s00_sc07_bg
