// The laboratory: the stairs up to the study, and a close-up. The ambience goes along to both, but not through the
// portal.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc01_bg {
namespace {

enum Polygon { kStairs, kCloseUp };

constexpr Exit kExits[] = {
    {.polygons = Only(kStairs), .index = 1, .cursor = "CURSOR_UP", .sample = s01::kFootstepsStairs},
    {.polygons = Only(kCloseUp), .index = 2, .cursor = "CURSOR_ZOOM"},
};
constexpr Look kLooks[] = {{.polygons = Range(2, 7)}};
constexpr ExitMarker kMarkers[] = {{0, "S01_SC1_EXIT_LAB", "up", kStairs}, {10, "S01_SC1_LAB_ZOOM", "zoom", kCloseUp}};
constexpr Background kLaboratory{
    .sound = s01::TowerSound({.track = "Ambient_WizardTowerTexture", .firstWait = QvMusicFirstWaitTime}),
    .exits = kExits,
    .looks = kLooks,
    .markers = kMarkers,
    .marksStopMusic = true,
};

void OnLevelExit(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "ZoomLocation")) return;  // the portal clears it on the way back
  if (pObj.data.Bool("ToWizardStudy")) {
    pObj.data.Set("ToWizardStudy", false);
  } else {
    ambience::FadeOut(pObj);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum == kStairs) pObj.data.Set("ToWizardStudy", true);
  if (pName.empty() && pPolyNum == kCloseUp) cm::SetGlobalValIndirect(pObj, "ZoomLocation", true);
  return background::OnClick(pObj, kLaboratory, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kLaboratory>(pTable);
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s01_sc01_bg
