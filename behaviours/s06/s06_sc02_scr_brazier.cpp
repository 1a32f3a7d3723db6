// The dojo's brazier. It takes wood and cotton in either order, and then the flint lights it.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"

namespace qv::s06_sc02_scr_brazier {
namespace {

// Fill adds one to the state for each fuel and OnUpdate adds another when the fade has ended, so
// two fuels lead through 1, 2, 3 to 4. The state does not tell which fuel went in first; the cell
// does, and Strike reads it to choose between a remark and Light. Light sets the state to 5, and
// OnUpdate then times the warm-up and sets the flag that the dojo and its bookshelf wait for. The
// crackle stops when the level is left and starts again on return.
enum State {
  kEmpty = 0,
  kFirstGoingIn = 1,
  kHalfFilled = 2,
  kSecondGoingIn = 3,
  kReady = 4,
  kLit = 5,
  kWarmingUp = 6,
  kHot = 8,
};
enum Cell { kWoodCell, kCottonCell, kBothCell };

constexpr int kWarmUpTime = 200;
constexpr LevelLoop kCrackle{"QvSFX_s3_sc1_leaves_burning", "BurningSoundId"};

constexpr cm::AutoHint kWoodAloneHint{2};
constexpr cm::AutoHint kCottonAloneHint{2, "CottonInBrazierCnt", "CottonInBrazierTimer"};
// The look's timer starts with the third click, the first that can show the hint.
constexpr cm::AutoHint kLookHint{3, "SimpleClickCnt", "SimpleClickTimer"};
// It shares the counter and timer keys of kLookHint, so both go by the same clicks and differ only
// in the count, 2 against 3.
constexpr cm::AutoHint kLookTimer{2, kLookHint.counterKey, kLookHint.timerKey};

bool IsBurning(const LevelObject& pObj) { return pObj.state >= kWarmingUp; }

void ShowFire(LevelObject& pObj) { pObj.Effect().Start(pObj.data.String("ParticleSystemFire")); }

void OnInit(LevelObject& pObj) {
  pObj.state = kEmpty;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLevelLoad(LevelObject& pObj) {
  if (!IsBurning(pObj)) return;
  kCrackle.Start(pObj);
  // A fire that has kept running through the absence must not be started a second time.
  if (!pObj.Effect().IsRunning()) ShowFire(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  if (IsBurning(pObj)) kCrackle.Stop(pObj);
}

void OnUpdate(LevelObject& pObj) {
  cm::AutoHintUpdate(pObj, kLookTimer);
  cm::AutoHintUpdate(pObj, kWoodAloneHint);
  cm::AutoHintUpdate(pObj, kCottonAloneHint);

  // The limit keeps AdvanceAfterFade away from kLit and the later states, which move on by the
  // branches below.
  if (pObj.state < kLit && AdvanceAfterFade(pObj)) {
    if (pObj.state == kHalfFilled) pObj.drawMode = DrawMode::kFrontFadeMulti;
    // Fill disabled the polygon for the length of the fade. Now the next fuel or the flint can be
    // used.
    pObj.polygons.Enable(0);
  } else if (pObj.state == kLit) {
    pObj.state = kWarmingUp;
    pObj.tickCounter = 0;
    pObj.polygons.Disable(0);
  } else if (pObj.state == kWarmingUp && pObj.tickCounter > kWarmUpTime) {
    // This comes once the counter, reset on entering kWarmingUp, has passed 200. The step to kHot
    // then keeps the flag from being set again.
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
    pObj.state = kHot;
  }
}

void Describe(LevelObject& pObj) {
  if (IsBurning(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr7", "InfoTime7");
  } else {
    cm::AutoHintShow(pObj, {"InfoStr1", "InfoTime1"}, {"InfoStr6", "InfoTime6"}, 1, kLookHint);
  }
}

void Fill(LevelObject& pObj, LevelObject& pFuel, Cell pCellAlone) {
  ++pObj.state;
  UseOn(pFuel, pObj);
  pObj.polygons.Disable(0);
  // The fuel's own cell counts only if it goes in first. Cotton and then wood gives state 1 with
  // cell 1, then state 3 with cell 2.
  FadeToCell(pObj, pObj.state == kFirstGoingIn ? pCellAlone : kBothCell);
}

void Light(LevelObject& pObj, LevelObject& pFlint) {
  pObj.Stage().Zoom().ReturnToNormal(20);
  UseOn(pFlint, pObj);
  pObj.state = kLit;
  ShowFire(pObj);
  kCrackle.Start(pObj);
  pObj.polygons.Disable(0);
}

void Strike(LevelObject& pObj, LevelObject& pFlint) {
  // The state has to be asked before the cell, because no cell stands for an empty brazier.
  if (pObj.state == kEmpty) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
  } else if (pObj.cell == kWoodCell) {
    cm::AutoHintShow(pObj, {"InfoStr3", "InfoTime3"}, {"InfoStr5", "InfoTime5"}, 3, kWoodAloneHint);
  } else if (pObj.cell == kCottonCell) {
    cm::AutoHintShow(pObj, {"InfoStr3", "InfoTime3"}, {"InfoStr2", "InfoTime2"}, 3, kCottonAloneHint);
  } else {
    // Returning here skips the release below, which is meant for a flint that was not used.
    return Light(pObj, pFlint);
  }
  ReleaseHeld(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    Describe(pObj);
  } else if (pName == pObj.data.String("KeyObject1")) {
    Fill(pObj, *pActorObj, kWoodCell);
  } else if (pName == pObj.data.String("KeyObject2")) {
    Fill(pObj, *pActorObj, kCottonCell);
  } else if (pName == pObj.data.String("KeyObject5")) {
    Strike(pObj, *pActorObj);
  } else {
    return RefuseAndRelease(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc02_scr_brazier
