// The tower top. It has no ambience, and the level data names its introduction.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"

namespace qv::s01_sc02_bg {
namespace {

// The tower top is a plain background with a level introduction added. OnInit resets the
// introduction, both load handlers restore it, and OnUpdate opens it once it falls due.
constexpr Look kLooks[] = {{.polygons = Range(0, 1)}};
constexpr Hint kHints[] = {{"QV_S01_SC2_HINT1", 2, {"Sc2_scr_hole_in_the_roof", 0}}};
constexpr Background kTowerTop{
    .sound = {.music = {.track = "Mystery2", .wait = QvMusicImmediate}},
    .looks = kLooks,
    .hints = kHints,
    .marksStopMusic = true,
};

void OnInit(LevelObject& pObj) {
  level_intro::Reset(pObj);
  background::OnInit(pObj, kTowerTop);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kTowerTop);
  if (level_intro::FallsDue(pObj)) level_intro::Open(pObj, pObj.data.String("LevelLoadInfo"));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kTowerTop>(pTable);
  // This replaces the handler of the background, so OnInit has to call background::OnInit itself.
  // The same holds for OnUpdate below.
  pTable.OnInit = OnInit;
  pTable.OnLoad = level_intro::Restore;
  pTable.OnLevelLoad = level_intro::Restore;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s01_sc02_bg
