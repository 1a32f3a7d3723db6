// The bed on its hydraulic lift, over the trapdoor. It follows the two switches of the panel: bed on, lift up, bed off,
// lift down leaves the bed aloft and opens the way down.
// A state is the cell for which the animation is heading.

#include "behaviours/common/common.h"

namespace qv::s04_sc06_bed_crane_setup {
namespace {

enum State {
  kResting = 0,
  kLiftUpAlone = 8,
  kBedReleased = 9,
  kBedEngaged = 14,
  kBedRaised = 24,
  kBedLeftAloft = 29,
  kLiftDownAlone = 39,
  kTrapdoorOpen = 40,
};
enum Polygon { kTrapdoor, kBed };

constexpr std::string_view kLiftSample = "QvSFX_s4_sc6_lift_moves";
constexpr std::string_view kBedSample = "QvSFX_s4_sc6_bed_moves";

struct Switches {
  bool lift;
  bool bed;
};

void OnInit(LevelObject& pObj) {
  pObj.state = kResting;
  pObj.cell = 0;
}

// After a skip the bed starts over and works the switches itself, one move per tick.
void TakeOverSwitches(LevelObject& pObj, Switches& pSwitches) {
  if (!pObj.data.Bool("SkipButtonPressed")) {
    pObj.state = kResting;
    pObj.data.Set("SkipButtonPressed", true);
  }
  if (pObj.state == kResting) pSwitches.bed = true;
  if (pObj.state == kBedEngaged) pSwitches.lift = true;
  if (pObj.state == kBedRaised) pSwitches = {.lift = true, .bed = false};
  if (pObj.state == kBedLeftAloft) pSwitches = {.lift = false, .bed = false};
}

// A move does not wait for the one before: the cell jumps to its start.
void Move(LevelObject& pObj, State pFrom, State pTo, std::string_view pSample) {
  if (pObj.state == kResting) pObj.polygons.Disable(kBed);
  pObj.cell = pFrom;
  pObj.state = pTo;
  PlaySample(pObj, pSample);
}

void FollowSwitches(LevelObject& pObj, Switches pOn) {
  switch (pObj.state) {
    case kResting:
      if (pOn.bed) return Move(pObj, kBedReleased, kBedEngaged, kBedSample);
      if (pOn.lift) return Move(pObj, kResting, kLiftUpAlone, kLiftSample);
      break;
    case kLiftUpAlone:
      if (!pOn.lift) return Move(pObj, kLiftUpAlone, kResting, kLiftSample);
      break;
    case kBedEngaged:
      if (pOn.lift) return Move(pObj, kBedEngaged, kBedRaised, kLiftSample);
      if (!pOn.bed) return Move(pObj, kBedEngaged, kBedReleased, kBedSample);
      break;
    case kBedRaised:
      if (!pOn.lift) return Move(pObj, kBedRaised, kBedEngaged, kLiftSample);
      if (!pOn.bed) return Move(pObj, kBedRaised, kBedLeftAloft, kBedSample);
      break;
    case kBedLeftAloft:
      if (pOn.bed) return Move(pObj, kBedLeftAloft, kBedRaised, kBedSample);
      if (!pOn.lift) return Move(pObj, kBedLeftAloft, kLiftDownAlone, kLiftSample);
      break;
    default:
      break;
  }
}

void OpenTrapdoor(LevelObject& pObj) {
  pObj.polygons.Enable(kTrapdoor);
  cm::SetGlobalValIndirect(pObj, "TrapDoorOpen", true);
  pObj.Achievements().CheckGotThemAll(pObj);
  AddExitMarker(pObj, {7, "S04_SC6_GOTO_STAIRCASE", "down", kTrapdoor});
  pObj.state = kTrapdoorOpen;
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kTrapdoorOpen) return;  // the panel may still be open, but not even its skip starts the bed again

  Switches switches{.lift = cm::GetGlobalBoolIndirect(pObj, "CraneState"),
                    .bed = cm::GetGlobalBoolIndirect(pObj, "BedState")};
  if (cm::GetGlobalBoolIndirect(pObj, "PuzzleSkipped")) TakeOverSwitches(pObj, switches);
  FollowSwitches(pObj, switches);

  if (IsFading(pObj)) return;
  if (pObj.cell != pObj.state) {
    FadeToCell(pObj, pObj.cell + (pObj.cell < pObj.state ? 1 : -1), QvFadeAnotherTimeTotallyReallyShort);
  } else if (pObj.state == kBedReleased) {
    pObj.state = pObj.cell = kResting;
  } else if (pObj.state == kLiftDownAlone) {
    OpenTrapdoor(pObj);
  }
}

bool IsWayDown(const LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return pPolyNum == kTrapdoor && pName.empty() && cm::GetGlobalBoolIndirect(pObj, "TrapDoorOpen");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) {
    cm::ObjDoesNotWork(pObj);
  } else if (IsWayDown(pObj, pPolyNum, pName)) {
    cm::LoadNextLevel(pObj, 1);
    PlayOwnSample(pObj, "MovementSound");
  } else if (pPolyNum == kTrapdoor) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pPolyNum == kBed) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else {
    return false;
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return CursorIf(IsWayDown(pObj, pPolyNum, pName), "CURSOR_DOWN");
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return HoverSparkle(!IsWayDown(pObj, pPolyNum, pName));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s04_sc06_bed_crane_setup
