// The lathe's rod holder. Once both clamps are turned it takes a rod, runs the cut and hands the rod out again.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s04/lathe.h"

namespace qv::s04_sc14_lathe_holder {
namespace {

// Carries a rod through the lathe, from the prepared holder through the cut to the player's hand.
// OnClick puts rods in and gives them out, while OnUpdate waits for the clamps, the start of the
// run and the ends of animation and fade. The run kept by s04::lathe is the link to the lathe's
// buttons: this object sets it when a rod enters or leaves, and advances it when the cut begins
// and ends.
enum State { kUnprepared = 0, kReady = 1, kRodIn = 2, kCutting = 4, kRodCut = 5, kRodGoingOut = 6 };
enum Polygon { kEmptyHolder, kRod };

constexpr int kClamps = 2;

void OnInit(LevelObject& pObj) { pObj.data.Set("HintAlreadyShown", true); }

void StartCut(LevelObject& pObj) {
  pObj.drawMode = DrawMode::kSeparateImages;
  // No click can take the rod through this polygon during the cut. Cut enables it again when the
  // pass is over.
  pObj.polygons.Disable(kRod);
  s04::lathe::Advance(pObj);
  cell_cycle::StartForwardPass(pObj);
  pObj.state = kCutting;
  PlaySample(pObj, "QvSFX_s4_sc14_rod_cut");
}

void ThrowSparks(LevelObject& pObj) {
  const int cell = pObj.cell;
  if (cell == 5 || cell == 23 || cell == 26 || cell == 42) pObj.Effect().Start("s04_sc14_lathe_machine_spark_1");
  if (cell == 11 || cell == 17 || cell == 32 || cell == 37) pObj.Effect().Start("s04_sc14_lathe_machine_spark_2");
}

void Cut(LevelObject& pObj) {
  if (cell_cycle::TakePassEnd(pObj)) {
    pObj.polygons.Enable(kRod);
    pObj.state = kRodCut;
    pObj.data.Set("HintAlreadyShown", false);
    s04::lathe::Advance(pObj);
  }
  ThrowSparks(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUnprepared && cm::GetGlobalIntIndirect(pObj, "ActivatorFlag") == kClamps) {
    pObj.state = kReady;
  } else if (pObj.state == kRodIn && s04::lathe::Run(pObj) == s04::lathe::kStarted) {
    StartCut(pObj);
  } else if (pObj.state == kCutting) {
    Cut(pObj);
  } else if (pObj.state == kRodGoingOut && !IsFading(pObj)) {
    // The clamp count is not reset here. If it still reads 2, the next tick makes the holder
    // kReady again without another turn of the clamps.
    pObj.state = kUnprepared;
    pObj.smallImage = "sc14_scr_rod0";
  }
}

void HandOut(LevelObject& pObj, int pPolyNum) {
  const bool isCut = pObj.state == kRodCut;
  // When the spawn fails, nothing has changed yet, so the rod stays in the holder and can be asked
  // for again.
  if (!SpawnHere(pObj, isCut ? "SpawnObject1" : "SpawnObject2")) return;
  pObj.smallImage = isCut ? "sc14_scr_rod47" : "sc14_scr_rod0";
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.polygons.Disable(pPolyNum);
  pObj.polygons.Enable(kEmptyHolder);
  pObj.cell = 0;
  pObj.state = kRodGoingOut;
  FadeOut(pObj, QvFadeAnotherTimeShort);
  s04::lathe::SetRun(pObj, s04::lathe::kNoRod);
}

void OfferRod(LevelObject& pObj, LevelObject& pRod, int pPolyNum) {
  if (pObj.state == kUnprepared) {
    cm::MaybeLater(pObj, {.sample = false});
    // All three outcomes deal with the held rod: the two refusals release it, and only a ready
    // holder uses it up.
    ReleaseHeld(pObj);
  } else if (pObj.state > kReady) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
    ReleaseHeld(pObj);
    PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  } else {
    // The clicked polygon is disabled first. In the other order, a click that came through kRod
    // would leave kRod disabled.
    pObj.polygons.Disable(pPolyNum);
    pObj.polygons.Enable(kRod);
    UseOn(pRod, pObj);
    pObj.state = kRodIn;
    FadeIn(pObj, QvFadeAnotherTimeShort);
    s04::lathe::SetRun(pObj, s04::lathe::kRodIn);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject1") && pName != pObj.data.String("KeyObject2")) return Refuse(pObj);
    OfferRod(pObj, *pActorObj, pPolyNum);
  } else if (s04::lathe::CanHandOut(pObj)) {
    HandOut(pObj, pPolyNum);
  } else {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime1");
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf((pObj.state == kRodIn || pObj.state == kRodCut) && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc14_lathe_holder
