/*
 * Turns knobs one cell per click and keeps their shared sum in step. Turn books the weight before
 * the fade starts, and OnUpdate compares the sum with the target on each tick, so the lock can
 * open while the last knob is still fading.
 */
#include "behaviours/families/knob_lock.h"

namespace qv {
namespace {

struct Clicks {
  int aCount = 0;

  friend bool operator==(const Clicks&, const Clicks&) = default;
};

}  // namespace

void KnobLock::Turn(LevelObject& pKnob, int pPolyNum) const {
  int nextCell = pKnob.cell + 1;
  if (nextCell > pKnob.data.Int("MaxImageCell")) {
    nextCell = 0;
    // The increment below makes this 1, odd as for any turn, so the state starts afresh with each
    // round.
    pKnob.state = 0;
  }
  ++pKnob.state;

  const int solution = pKnob.data.Int("SolutionCell");
  const int weight = pKnob.data.Int("KnobWeight");
  // With solution 3 and weight 10, turning from 2 to 3 adds 10 and from 3 to 4 takes it off. The
  // cell must still be the old one here, hence before the fade.
  if (nextCell == solution) {
    const int sum = cm::AddGlobalIntIndirect(pKnob, "ChestCounter", weight);
    if (onSolution != nullptr) onSolution(pKnob, sum);
  } else if (pKnob.cell == solution) {
    cm::AddGlobalIntIndirect(pKnob, "ChestCounter", -weight);
  }

  pKnob.polygons.Disable(pPolyNum);
  FadeToCell(pKnob, nextCell);
  PlaySample(pKnob, sample);

  int& aCount = Working<Clicks>(pKnob).aCount;
  aCount = (aCount + 1) % helpInterval;
  if (aCount == 0 && IsCasualMode(pKnob)) cm::GetShowInfo(pKnob, "InfoStr1", "InfoTime1");
}

void KnobLock::OnUpdate(LevelObject& pKnob) const {
  if (IsSolved(pKnob)) {
    Open(pKnob);
  } else {
    EndTurn(pKnob);
  }
}

void KnobLock::Open(LevelObject& pKnob) const {
  pKnob.polygons.Disable(0);
  pKnob.state = openState;
  cm::SetGlobalValIndirect(pKnob, "ChestIsOpen", true);
}

void KnobLock::EndTurn(LevelObject& pKnob) {
  if (AdvanceAfterFade(pKnob)) pKnob.polygons.Enable(0);
}

}  // namespace qv
