/*
 * Carries one ride across two levels by means of global values. StartRide raises the ride's flag
 * and stores the id of the looping sound, and EndRide reads that id back to stop the same loop, so
 * it must come after StartRide. Depart and Arrive are polled: each starts the cell cycle when none
 * is running and returns true when its end is taken.
 */
#include "behaviours/s00/lift.h"

#include "behaviours/families/cell_cycle.h"
#include "behaviours/families/door.h"

namespace qv::s00::lift {

void StartRide(const LevelObject& pLever, const Key& pRide) {
  cm::SetGlobalValIndirect(pLever, pRide, true);
  cm::SetGlobalValIndirect(pLever, "LiftMovingSoundId", pLever.Audio().StartLoop("QvSFX_s0_sc3_LiftMove"));
}

void EndRide(const LevelObject& pLift, const Key& pRide) {
  cm::SetGlobalValIndirect(pLift, pRide, false);
  pLift.Audio().StopLoop(cm::GetGlobalIntIndirect(pLift, "LiftMovingSoundId"));
}

bool Depart(LevelObject& pLift) {
  // Asked before IsRunning, since a finished cycle would otherwise be started again.
  if (cell_cycle::TakeEnd(pLift)) {
    door::WalkThrough(pLift);
    return true;
  }
  if (!cell_cycle::IsRunning(pLift)) cell_cycle::Start(pLift);
  return false;
}

bool Arrive(LevelObject& pLift, const Key& pRide) {
  if (cell_cycle::TakeEnd(pLift)) {
    // Back to forwards, for the next departure.
    pLift.data.Set("ReverseCycle", false);
    EndRide(pLift, pRide);
    return true;
  }
  if (!cell_cycle::IsRunning(pLift)) {
    pLift.data.Set("ReverseCycle", true);
    cell_cycle::Start(pLift);
  }
  return false;
}

void Describe(LevelObject& pLift) { cm::GetShowInfo(pLift, "InfoStr1", "InfoTime1"); }

void AnnouncePull(const LevelObject& pLever) {
  PlaySample(pLever, "QvSFX_s0_LeverPulled");
  pLever.Stage().Zoom().ReturnToNormal(20);
}

}  // namespace qv::s00::lift
