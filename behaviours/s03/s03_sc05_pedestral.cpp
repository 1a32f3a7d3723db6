// The pedestal among the shelves. It rises once the ghost has been laid to rest and brings out its buttons, and when
// they are set right it opens its case.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc05_pedestral {
namespace {

enum State { kHidden, kAppearing, kRising, kRisen, kUnlocked };

struct Show {
  bool aRiseSeen = false;

  friend bool operator==(const Show&, const Show&) = default;
};

// It rose while the player was away. It stands in full view, as its fade-in would have left it, and a rise seen
// before a load is not cheered for again.
void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state > kAppearing || !s03::library::IsGhostLaidToRest(pObj)) return;
  pObj.state = kRising;
  pObj.drawMode = DrawMode::kSeparateImages;
  pObj.cell = pObj.data.Int("LastCell");
  pObj.opacity.Set(255);
  Working<Show>(pObj).aRiseSeen = false;
  cm::SetGlobalValIndirect(pObj, "PedestralOpen", true);
}

void StartRising(LevelObject& pObj) {
  pObj.state = kRising;
  pObj.drawMode = DrawMode::kSeparateImages;
  cm::NextCellMulti(pObj, QvVanish10);
  PlaySample(pObj, "QvSFX_s3_sc5_pedestral_open");
  Working<Show>(pObj).aRiseSeen = true;
}

void FinishRising(LevelObject& pObj) {
  pObj.state = kRisen;
  cm::SetGlobalValIndirect(pObj, "PedestralOpen", true);
  pObj.polygons.Enable(0);
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
  if (Working<Show>(pObj).aRiseSeen) PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && s03::library::IsGhostLaidToRest(pObj)) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvVanish10);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    StartRising(pObj);
  } else if (pObj.state == kRising && !IsFading(pObj) && cm::EndCellMulti(pObj, QvVanish10)) {
    FinishRising(pObj);
  } else if (pObj.state == kRisen && cm::GetGlobalBoolIndirect(pObj, "ChestIsOpen")) {
    pObj.state = kUnlocked;
    cm::SetGlobalValIndirect(pObj, "HeartOpen", true);
    pObj.polygons.Disable(0);
  }
}

void Describe(LevelObject& pObj) { cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Describe>;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s03_sc05_pedestral
