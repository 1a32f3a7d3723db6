// The hidden hall. The ambience goes along through its two doors, but not through its teleporter.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc03_bg {
namespace {

constexpr Look kLooks[] = {{.polygons = Range(0, 5)}};
constexpr Background kHiddenHall{
    .sound = s01::TowerSound({.track = "Mystery2"}), .looks = kLooks, .marksStopMusic = true};

void OnLevelExit(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "TeleporterUsed")) return;
  ambience::FadeOut(pObj);
  cm::SetGlobalValIndirect(pObj, "TeleporterUsed", false);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kHiddenHall>(pTable);
  pTable.OnLevelExit = OnLevelExit;
}

}  // namespace qv::s01_sc03_bg
