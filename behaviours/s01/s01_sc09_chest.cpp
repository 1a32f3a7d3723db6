// The sanctum's chest. The unlock spell springs its lock, a click opens it, and another takes what it holds.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s01_sc09_chest {
namespace {

// The order counts: EndRun steps to the next state with an increment, and Touch treats everything
// below kUnlocked as locked.
enum State { kLocked, kUnlocking, kUnlocked, kOpening, kOpen, kEmptying, kEmptied };
enum Polygon { kLid, kContent };

constexpr int kSecondsBeforeHelp = 120;

void OnInit(LevelObject& pObj) {
  pObj.state = kLocked;
  pObj.cell = 0;
  pObj.data.Set("HintAlreadyShown", true);
}

// The target cell goes into LastCell before the run starts. EndRun later compares the cell with
// the same two keys.
void RunTo(LevelObject& pObj, const Key& pCellKey) {
  pObj.data.Set("LastCell", pObj.data.Int(pCellKey));
  cm::NextCellMultiTimed(pObj);
}

void Unlock(LevelObject& pObj) {
  pObj.state = kUnlocking;
  pObj.data.Set("HintAlreadyShown", false);
  pObj.polygons.Disable(kLid);
  RunTo(pObj, "OpenCell");
  PlaySample(pObj, "QvSFX_s1_sc9_unlock_only");
}

// The cell reached, not the state, tells which run has ended. At OpenCell kUnlocking becomes
// kUnlocked and the lid takes clicks again; at BookCell kOpening becomes kOpen and the content
// does.
void EndRun(LevelObject& pObj) {
  if (pObj.cell == pObj.data.Int("OpenCell")) {
    ++pObj.state;
    pObj.polygons.Enable(kLid);
  } else if (pObj.cell == pObj.data.Int("BookCell")) {
    ++pObj.state;
    pObj.polygons.Enable(kContent);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kLocked) {
    if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) Unlock(pObj);
  } else if (pObj.state == kUnlocking || pObj.state == kOpening) {
    if (!IsFading(pObj) && cm::EndCellMultiTimed(pObj)) EndRun(pObj);
  } else {
    AdvanceAfterFade(pObj);
  }
}

void DescribeLock(LevelObject& pObj) {
  const int now = pObj.Stage().ClockSeconds();
  if (!pObj.data.Bool("FirstClick")) {
    pObj.data.Set("FirstClick", true);
    pObj.data.Set("StartTime", now);
  }
  // Help comes only in casual mode and more than 120 seconds after the first click. With a first
  // click at second 100, a click at 220 still gets InfoStr1, and one at 221 gets InfoStr2.
  const bool helps = IsCasualMode(pObj) && now - kSecondsBeforeHelp > pObj.data.Int("StartTime");
  cm::GetShowInfo(pObj, helps ? "InfoStr2" : "InfoStr1", "InfoTime1");
}

void Open(LevelObject& pObj, int pPolyNum) {
  pObj.state = kOpening;
  pObj.polygons.Disable(pPolyNum);
  RunTo(pObj, "BookCell");
  pObj.Hints().Retire("QV_S01_SC9_HINT2");
  PlaySample(pObj, "QvSFX_s1_sc1_cupboard_open_only");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state < kUnlocked) {
    DescribeLock(pObj);
  } else if (pObj.state == kUnlocked) {
    Open(pObj, pPolyNum);
  } else if (pObj.state == kOpen && TakeContent(pObj)) {
    pObj.state = kEmptying;
  }
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view) {
  return CursorIf(pPolyNum == kContent, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc09_chest
