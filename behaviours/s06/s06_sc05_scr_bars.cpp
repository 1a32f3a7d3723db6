// A set of bars across the second passage. It listens to the move counters of up to three levers, and opens or closes
// once for each pull of any of them.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"

namespace qv::s06_sc05_scr_bars {
namespace {

// Under "Transition". Having moved, a set waits for the other sets of that pull.
enum Transition { kIdle, kMoved, kMoving };

// The mark is set from the start of a run until its counter has run out, so that a pull of another lever in the
// meantime is neither lost nor counted against the wrong one.
struct Counter {
  Key alias;
  Key mark;
};

constexpr Counter kCounters[] = {
    {"ActivatorFlag1", "FirstFlag"}, {"ActivatorFlag2", "SecondFlag"}, {"ActivatorFlag3", "ThirdFlag"}};

bool HasMovesLeft(const LevelObject& pObj, const Counter& pCounter) {
  return cm::GetGlobalIntIndirect(pObj, pCounter.alias) > 0;
}

const Counter& MarkedCounter(const LevelObject& pObj) {
  for (const Counter& counter : kCounters) {
    if (pObj.data.Bool(counter.mark)) return counter;
  }
  FailInvariant("the bars are moving for no lever");
}

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.data.Set("Open", false);
}

void StartRun(LevelObject& pObj, const Counter& pCounter) {
  const bool closing = pObj.data.Bool("Open");
  pObj.data.Set(pCounter.mark, true);
  pObj.data.Set("Transition", kMoving);
  pObj.polygons.DisableAll();
  PlaySample(pObj, "QvSFX_s3_wall_slides_up");
  pObj.data.Set("ReverseCycle", closing);
  cell_cycle::Start(pObj);
  cm::SetGlobalValIndirect(pObj, "SetShowFlag", closing ? 0 : 1);
}

void AwaitPull(LevelObject& pObj) {
  for (const Counter& counter : kCounters) {
    if (HasMovesLeft(pObj, counter)) return StartRun(pObj, counter);
  }
}

void EndRun(LevelObject& pObj) {
  const bool open = !pObj.data.Bool("Open");
  pObj.data.Set("Transition", kMoved);
  cm::AddGlobalIntIndirect(pObj, MarkedCounter(pObj).alias, -1);
  pObj.data.Set("Open", open);
  cm::SetGlobalValIndirect(pObj, "SetFlag1", open);
}

void AwaitOtherBars(LevelObject& pObj) {
  const Counter& counter = MarkedCounter(pObj);
  if (HasMovesLeft(pObj, counter)) return;
  pObj.data.Set("Transition", kIdle);
  pObj.data.Set(counter.mark, false);
}

void OnUpdate(LevelObject& pObj) {
  const int transition = pObj.data.Int("Transition");
  if (transition == kIdle) {
    AwaitPull(pObj);
  } else if (transition == kMoved) {
    AwaitOtherBars(pObj);
  } else if (transition == kMoving && !cell_cycle::IsRunning(pObj)) {
    EndRun(pObj);
  }
}

void Describe(LevelObject& pObj) { cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Describe>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s06_sc05_scr_bars
