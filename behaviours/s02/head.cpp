/*
 * Turns a head to the player with a forward pass through its cells and back with a reverse one. An
 * asking head goes through BeginAsking, Ask and CountAnswer in that order, and the first raises a
 * global flag that the second lowers. The answers meet in two global totals, which the judge
 * reads, and OnLevelLoad clears them for a new round.
 */
#include "behaviours/s02/head.h"

#include "behaviours/families/cell_cycle.h"
#include "behaviours/s02/house.h"

namespace qv::s02::head {
namespace {

constexpr int kWaiting = 0;  // state

struct Answer {
  std::string_view chosenKey;  // the dialog sets it
  std::string_view weightKey;
};

constexpr Answer kAnswers[] = {
    {"S02_Sc1_Choice0", "ChoiceWeight0"}, {"S02_Sc1_Choice1", "ChoiceWeight1"}, {"S02_Sc1_Choice2", "ChoiceWeight2"},
    {"S02_Sc1_Choice3", "ChoiceWeight3"}, {"S02_Sc1_Choice4", "ChoiceWeight4"},
};

}  // namespace

void TurnToPlayer(LevelObject& pObj) {
  cell_cycle::StartForwardPass(pObj);
  PlaySample(pObj, "QvSFX_s2_sc1_head_turn");
}

void FallSilent(LevelObject& pObj) {
  ++pObj.state;
  pObj.polygons.DisableAll();
}

void OnLoad(LevelObject& pObj) {
  if (pObj.state == kWaiting) pObj.cell = 0;
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state <= kWaiting || !cm::GetGlobalBoolIndirect(pObj, "ResetHead")) return;
  // ResetHead stays set here, so that the other heads find it on the same entry too. CountAnswer
  // clears it with the first answers of the new round.
  pObj.state = kWaiting;
  pObj.cell = 0;
  pObj.polygons.Enable(kFace);
  cm::SetGlobalValIndirect(pObj, "TotalAnswersDone", 0);
  cm::SetGlobalValIndirect(pObj, "TotalAnswerSum", 0);
}

bool HasTurnedToPlayer(LevelObject& pObj) {
  if (!cell_cycle::TakePassEnd(pObj)) return false;
  // The end of a turn back also arrives here. It only clears ReverseCycle and reports nothing, or
  // the head would speak again.
  if (!pObj.data.Bool("ReverseCycle")) return true;
  pObj.data.Set("ReverseCycle", false);
  return false;
}

void BeginAsking(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "InTrasition", true);
  TurnToPlayer(pObj);
}

void Ask(LevelObject& pObj) {
  Converse(pObj, "ShowDialogId");
  cm::SetGlobalValIndirect(pObj, "InTrasition", false);
}

void CountAnswer(LevelObject& pObj) {
  // A spare head that is asked after the verdict must not keep the judge from starting over.
  if (cm::GetGlobalIntIndirect(pObj, "TotalAnswersDone") < kAnswersNeeded) {
    cm::SetGlobalValIndirect(pObj, "ResetHead", false);
  }
  for (const Answer& answer : kAnswers) {
    if (!pObj.data.Bool(answer.chosenKey)) continue;
    cm::AddGlobalIntIndirect(pObj, "TotalAnswerSum", pObj.data.Int(answer.weightKey));
    cm::AddGlobalIntIndirect(pObj, "TotalAnswersDone", 1);
    pObj.data.Set(answer.chosenKey, false);
    FallSilent(pObj);
    // One conversation counts once at most. With no choice set, the head turns back unsilenced and
    // can be asked again.
    break;
  }
  cell_cycle::StartReversePass(pObj);
}

}  // namespace qv::s02::head
