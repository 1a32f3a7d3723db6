// The arcane study, at the end of the right hallway. It retires the hint to write a spell once its scroll exists.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc07_bg {
namespace {

// Runs the study as a background with a looping sound between level load and level exit, and
// retires spell hints as their scrolls turn up. OnLevelLoad and OnUpdate stand in for the family's
// handlers, so they call its versions first and then add their own part. The rows of kScrollHints
// drive the hint check on each update.
constexpr Look kLooks[] = {{.polygons = Range(1, 5)}};
constexpr ExitMarker kMarkers[] = {{5, "S01_SC7_EXIT_STUDY", "back", 0}};
constexpr Background kArcaneStudy{
    .sound = s01::TowerSound({.track = "Ambient_WizardTowerTexture", .firstWait = QvMusicImmediate}),
    .exits = s01::kBackToHallway,
    .looks = kLooks,
    .held = s01::kPolygon0SendsBack,
    .markers = kMarkers,
    .marksStopMusic = true,
};
constexpr LevelLoop kFire{"QvSFX_s3_sc1_leaves_burning", "BurningSoundId"};

// Either of the two object names counts as the written scroll. A row without a next hint only
// retires its old one.
struct ScrollHint {
  std::string_view scroll;
  std::string_view secondName;
  Key retiredKey;
  std::string_view hint;
  std::optional<Hint> next = {};
};

constexpr ScrollHint kScrollHints[] = {
    {"sc7_inv_scroll_dunmirek", "sc7_inv_scroll_dunmirek_2", "Hint02AlreadyDisabled", "QV_S01_SC7_HINT02",
     Hint{"QV_S01_SC1_HINT1", 1, {"sc1_scr_table", 1}}},
    {"sc7_inv_scroll_oskava", "sc7_inv_scroll_oskava_2", "Hint00AlreadyDisabled", "QV_S01_SC7_HINT00"},
    {"sc7_inv_scroll_braskoum", "sc7_inv_scroll_braskoum_2", "Hint01AlreadyDisabled", "QV_S01_SC7_HINT01"},
};

void OnLevelLoad(LevelObject& pObj) {
  background::OnLevelLoad(pObj, kArcaneStudy);
  kFire.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) { kFire.Stop(pObj); }

void RetireOnceWritten(LevelObject& pObj, const ScrollHint& pRow) {
  // The key makes a row act once. Without it, the next hint would be added again on every update
  // while the scroll exists.
  if (pObj.data.Bool(pRow.retiredKey)) return;
  // With only sc7_inv_scroll_oskava_2 on the stage the first lookup fails, the second succeeds,
  // and QV_S01_SC7_HINT00 is retired.
  if (pObj.Stage().FindObject(pRow.scroll) == nullptr && pObj.Stage().FindObject(pRow.secondName) == nullptr) return;
  pObj.Hints().Retire(pRow.hint);
  if (pRow.next) pObj.Hints().Add(*pRow.next);
  pObj.data.Set(pRow.retiredKey, true);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kArcaneStudy);
  for (const ScrollHint& row : kScrollHints) RetireOnceWritten(pObj, row);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kArcaneStudy>(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s01_sc07_bg
