// The small almirah. One spell lifts it and another drops it, so that it breaks and gives up the mug.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"

namespace qv::s05_sc06_scr_small_almirah {
namespace {

// The almirah rests in kStanding and kInAir until a stage flag comes, and in kBroken for good. In
// kRising and kFalling it waits for the strip of cells to run out.
enum State { kStanding, kRising, kInAir, kFalling, kBroken };
// The last three are the almirah's own, one for each resting state. Rise and Fall switch off the
// one they leave, and the next comes on at the end of the trip, so that a click cannot meet a
// moving almirah with the wrong text.
enum Polygon { kContent, kWreck, kHovering, kUpright };

constexpr int kImpactCell = 16;
constexpr int kClicksBeforeHint = 3;
constexpr int kSecondsBeforeHint = 360;

void OnInit(LevelObject& pObj) {
  pObj.state = kStanding;
  pObj.data.Set("HintAlreadyShown", true);
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void Rise(LevelObject& pObj) {
  pObj.polygons.Disable(kUpright);
  // Both trips share this key, so each puts its own number of cells there before it sets them
  // going.
  pObj.data.Set("NumCyclingCells", pObj.data.Int("NumCyclingCells1"));
  pObj.state = kRising;
  cell_cycle::Start(pObj);
}

void Hover(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "AlmirahInAir", true);
  pObj.state = kInAir;
  pObj.polygons.Enable(kHovering);
}

// Rise and fall are one strip of cells, so the fall goes on from where the rise ended.
void Fall(LevelObject& pObj) {
  pObj.polygons.Disable(kHovering);
  pObj.data.Set("NumCyclingCells", pObj.data.Int("NumCyclingCells2"));
  pObj.state = kFalling;
  cell_cycle::Resume(pObj);
  PlaySample(pObj, "QvSFX_s6_sc6_almirah_falls");
}

void Break(LevelObject& pObj) {
  pObj.state = kBroken;
  // The wreck and the mug's place come on together and stay on, since the wreck still answers
  // clicks and the mug can be fetched again.
  pObj.polygons.Enable(kWreck);
  pObj.polygons.Enable(kContent);
  if (IsCasualMode(pObj)) PlaySample(pObj, "QvSFX_gen_GoodJob");
  cm::SetGlobalValIndirect(pObj, "AlmirahBroken", true);
  pObj.data.Set("HintAlreadyShown", false);
}

// Each tick takes at most one branch. While the cells run, the first one keeps every change of
// state back, so a flag that comes true during a trip is acted on when the next resting state is
// reached.
void OnUpdate(LevelObject& pObj) {
  if (cell_cycle::IsRunning(pObj)) {
    // The state is tested too, so that the cell number alone cannot raise dust outside the fall.
    if (pObj.state == kFalling && pObj.cell == kImpactCell) pObj.Effect().Start("s5_sc6_almirah_dust");
  } else if (pObj.state == kStanding && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    Rise(pObj);
  } else if (pObj.state == kRising && !IsFading(pObj)) {
    // The strip has stopped by now, but the fade of its last cell may still be going on, hence the
    // second test. The fall ends in the same way.
    Hover(pObj);
  } else if (pObj.state == kInAir && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag2")) {
    Fall(pObj);
  } else if (pObj.state == kFalling && !IsFading(pObj)) {
    Break(pObj);
  }
}

// The longer hint needs casual mode, three earlier clicks and more than 360 seconds since the
// first. With the first click at second 100, a fourth at 460 gives 460 - 360 = 100, which is not
// above 100, so the usual text comes again; at 461 the hint is shown. From then on the count
// stands still.
void DescribeUpright(LevelObject& pObj) {
  const int clicks = pObj.data.Int("Clicks");
  const int now = pObj.Stage().ClockSeconds();
  // A click at count 0 falls short of the three and so adds one below, which means that the start
  // time is written once.
  if (clicks == 0) pObj.data.Set("StartTime", now);
  if (IsCasualMode(pObj) && clicks >= kClicksBeforeHint && now - kSecondsBeforeHint > pObj.data.Int("StartTime")) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime1");
  } else {
    pObj.data.Add("Clicks", 1);
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
}

// A mug never leaves the bar, so a second one would take a slot for good.
void TakeMug(LevelObject& pObj) {
  if (IsInBar(pObj, pObj.data.String("SpawnObject"))) return;
  // If the spawn fails there is no sound and nothing changes here, so the next click tries again.
  if (SpawnHere(pObj)) PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  switch (pPolyNum) {
    case kUpright:
      DescribeUpright(pObj);
      return true;
    case kHovering:
      cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
      return true;
    case kWreck:
      cm::GetShowInfo(pObj, "InfoStr3", "InfoTime1");
      return true;
    case kContent:
      TakeMug(pObj);
      return true;
    default:
      return false;
  }
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  cm::ShowObjectInfoGen(pObj);
  return HoverSparkle(pPolyNum != kWreck);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kContent>;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s05_sc06_scr_small_almirah
