// Outside the sage's house, where the stage begins.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc00_bg {
namespace {

constexpr Look kLooks[] = {{.polygons = Range(0, 7), .shift = 2}};
// The ambience belongs to this level alone, while the music is the constant that the hall uses as
// well. The level has its own sound, but shares its track with the house.
constexpr Background kOutside{
    .sound = {.ambience = "Ambient_OutsideAHouseFX", .music = s02::kMusic, .fadesAmbience = true},
    .looks = kLooks,
    .startsStage = true,
    .marksStopMusic = true,
    .intro = "QV_S02_SC0_BG1",
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kOutside>(pTable); }

}  // namespace qv::s02_sc00_bg
