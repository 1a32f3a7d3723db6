// The study, where the stage begins. The golem stands on its only way out.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc00_bg {
namespace {

constexpr Look kLooks[] = {{.polygons = Range(0, 7)}};
constexpr Hint kHints[] = {{"QV_S01_SC0_HINT1", 0, {"sc0_scr_iron_rod", 0}}};
constexpr Background kStudy{
    .sound = {.ambience = s01::kTowerAmbience,
              .music = {.track = "Mystery2", .firstWait = QvMusicFirstWaitTime},
              .fadesAmbience = true},
    .looks = kLooks,
    .hints = kHints,
    .startsStage = true,
    .marksStopMusic = true,
    .intro = "QV_S01_SC0_SCENE_INFO",
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kStudy>(pTable); }

}  // namespace qv::s01_sc00_bg
