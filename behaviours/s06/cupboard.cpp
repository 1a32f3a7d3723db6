/*
 * Moves a cupboard between its sunk, risen and open cells, with "LastCell" as the cell at which a
 * rise or an opening is to end. "Up" is set as a rise begins and cleared as a sinking begins,
 * while "Open" is set when the doors have opened and is not cleared here. Travel starts and
 * finishes a rise but merely finishes a sinking: the caller has to ask IsDueToSink and call
 * StartSinking.
 */
#include "behaviours/s06/cupboard.h"

#include <string_view>

namespace qv::s06::cupboard {
namespace {

constexpr std::string_view kTravelSample = "QvSFX_s6_sc3_wooden_shutter_closes";

void AimAt(LevelObject& pObj, const Key& pCellKey) { pObj.data.Set("LastCell", pObj.data.Int(pCellKey)); }

void StartRising(LevelObject& pObj, const Key& pCellKey) {
  pObj.data.Set("Up", true);
  pObj.state = kRising;
  AimAt(pObj, pCellKey);
  PlaySample(pObj, kTravelSample);
  cm::NextCellMulti(pObj);
}

}  // namespace

// The first flag is the units digit: flags 1 and 3 without 2 give 1 + 100 = 101, which matches an
// "AnswerValue" of 101.
bool IsCodeRight(const LevelObject& pObj) {
  const int code = (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1") ? 1 : 0) +
                   (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag2") ? 10 : 0) +
                   (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag3") ? 100 : 0);
  return code == pObj.data.Int("AnswerValue");
}

// "Up" is already true during the rise, so this can hold before the top is reached.
bool IsDueToSink(const LevelObject& pObj) { return pObj.data.Bool("Up") && !IsCodeRight(pObj); }

void Travel(LevelObject& pObj, const Key& pOpenedCellKey) {
  // A code that comes right during the sinking has to wait until the floor is reached.
  if (pObj.state == kSunk && IsCodeRight(pObj)) {
    StartRising(pObj, pObj.data.Bool("Open") ? pOpenedCellKey : "UpCell");
  } else if (pObj.state == kRising && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kRisen;
    // A cupboard opened earlier also ends in kRisen, with its door left off; going on to kOpen is
    // not done here.
    if (!pObj.data.Bool("Open")) pObj.polygons.Enable(kDoor);
  } else if (pObj.state == kSinking && !IsFading(pObj) && cm::EndCellMultiReverse(pObj)) {
    pObj.state = kSunk;
  }
}

void StartSinking(LevelObject& pObj) {
  pObj.data.Set("Up", false);
  PlaySample(pObj, kTravelSample);
  pObj.state = kSinking;
  cm::NextCellMultiReverse(pObj);
}

void StartOpening(LevelObject& pObj) {
  pObj.polygons.DisableAll();
  AimAt(pObj, "OpenCell");
  cm::NextCellMulti(pObj);
  pObj.state = kOpening;
  PlaySample(pObj, "QvSFX_s3_sc7_puzzle_open");
}

bool FinishOpening(LevelObject& pObj) {
  if (IsFading(pObj) || !cm::EndCellMulti(pObj)) return false;
  pObj.state = kOpen;
  pObj.data.Set("Open", true);
  return true;
}

void ShowSunk(LevelObject& pObj) {
  pObj.data.Set("Up", false);
  pObj.polygons.DisableAll();
  pObj.state = kSunk;
  pObj.cell = 0;
}

// The polygons are left alone for an opened cupboard, so its content is the caller's to enable.
bool ShowRisenIfDue(LevelObject& pObj) {
  if (pObj.data.Bool("Up") || !IsCodeRight(pObj)) return false;
  pObj.data.Set("Up", true);
  if (pObj.data.Bool("Open")) {
    pObj.state = kOpen;
    pObj.cell = pObj.data.Int("OpenCell");
  } else {
    pObj.state = kRisen;
    pObj.cell = pObj.data.Int("UpCell");
    pObj.polygons.Enable(kDoor);
  }
  pObj.data.Set("LastCell", pObj.cell);  // without it, the way down would end after one step
  return true;
}

}  // namespace qv::s06::cupboard
