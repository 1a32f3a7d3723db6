#pragma once

// A combination lock of several knobs. Each has a "SolutionCell" and a decimal place value as its "KnobWeight". The
// flag behind "ChestCounter" holds the sum of the weights of the knobs that have been turned onto their solution, so a
// knob must not start there. States: even at rest, odd while turning.

#include "behaviours/common/common.h"

namespace qv {

struct KnobLock {
  int target;        // of the sum
  int helpInterval;  // in casual mode "InfoStr1" shows after this many clicks on any of the knobs
  std::string_view sample;
  int openState = 10;
  void (*onSolution)(LevelObject& pKnob, int pSum) = nullptr;  // when a knob has added its weight

  // The bare click.
  void Turn(LevelObject& pKnob, int pPolyNum) const;
  // Opens the lock when it is solved, and otherwise ends the turn.
  void OnUpdate(LevelObject& pKnob) const;

  bool IsSolved(const LevelObject& pKnob) const { return cm::GetGlobalIntIndirect(pKnob, "ChestCounter") == target; }
  // Shuts the knob off and sets the flag behind "ChestIsOpen".
  void Open(LevelObject& pKnob) const;
  static void EndTurn(LevelObject& pKnob);

  // For a click: once the lock is open, it only switches the knob off.
  static bool ShutOffIfOpen(LevelObject& pKnob) {
    if (!cm::GetGlobalBoolIndirect(pKnob, "ChestIsOpen")) return false;
    pKnob.polygons.Disable(0);
    return true;
  }
};

template <const KnobLock& kLock>
bool OnKnobClickUntilOpen(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (KnobLock::ShutOffIfOpen(pObj)) return false;
  if (!pName.empty()) return Refuse(pObj);
  kLock.Turn(pObj, pPolyNum);
  return true;
}

}  // namespace qv
