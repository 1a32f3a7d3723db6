// The lever that unlocks the library. It appears when the big pulley is rigged, and moves once the small one is open.

#include <optional>

#include "behaviours/common/common.h"

namespace qv::s03_sc03_rope_anime {
namespace {

// OnUpdate brings the lever in when the global behind "ShowUnlockFrame" is set, and turns its
// polygon on once the fade is over. A bare click on the lever then runs Pull or Rattle, depending
// on the global behind "PulleyUnlocked". After Pull, OnUpdate waits for the cells to end and calls
// UnlockLibrary, which hands out the tokens.
enum State { kHidden, kAppearing, kWaiting, kRunning, kPulled };
enum Polygon { kLever, kLock };

constexpr int kTokens = 2;  // one for the library's door and one for its gear

// Pull and OnUpdate both take their timing from here, so the run is started and continued at the
// same pace. Tablet builds pass no value of their own.
std::optional<double> StepTicks(const LevelObject& pObj) {
  if (pObj.Game().IsTabletBuild()) return std::nullopt;
  return QvVanish30;
}

bool IsUnlocked(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "PulleyUnlocked"); }

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kHidden) pObj.cell = 0;
}

// This runs once per pull, as kPulled matches no branch of OnUpdate and the tokens are not handed
// out again.
void UnlockLibrary(LevelObject& pObj) {
  pObj.state = kPulled;
  cm::SetGlobalValIndirect(pObj, "LibraryUnlocked", kTokens);
  cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void OnUpdate(LevelObject& pObj) {
  // The lock is checked apart from the states below, so it can go off even while the lever is
  // hidden. Testing the polygon first avoids turning it off again at each update.
  if (pObj.polygons.IsActive(kLock) && IsUnlocked(pObj)) pObj.polygons.Disable(kLock);

  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ShowUnlockFrame")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.drawMode = DrawMode::kSeparateImages;
    pObj.state = kWaiting;
    pObj.cell = 0;
    // The lever becomes clickable here, after the fade-in, so a pull cannot cut its appearance
    // short.
    pObj.polygons.Enable(kLever);
  } else if (pObj.state == kRunning && !IsFading(pObj) && cm::EndCellMulti(pObj, StepTicks(pObj))) {
    UnlockLibrary(pObj);
  }
}

void Pull(LevelObject& pObj) {
  pObj.state = kRunning;
  // With both polygons off, a second click cannot start the run again.
  pObj.polygons.Disable(kLever);
  pObj.polygons.Disable(kLock);
  cm::NextCellMulti(pObj, StepTicks(pObj));
  pObj.Stage().Zoom().ReturnToNormal(20);
  PlaySample(pObj, "QvSFX_s3_sc4_pulley_operated");
}

void Rattle(const LevelObject& pObj) {
  if (IsCasualMode(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else {
    // The sample is left out of this call because the line below the branches plays one in both
    // modes.
    cm::MaybeLater(pObj, {.sample = false});
  }
  PlaySample(pObj, "QvSFX_gen_DoesNotWork");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kLock) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pPolyNum == kLever && IsUnlocked(pObj)) {
    Pull(pObj);
  } else if (pPolyNum == kLever) {
    Rattle(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
}

}  // namespace qv::s03_sc03_rope_anime
