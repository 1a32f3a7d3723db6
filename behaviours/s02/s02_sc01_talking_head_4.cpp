// The judge. Once six questions have been answered, it names the magic door that leads to the sage.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s02/head.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc01_talking_head_4 {
namespace {

struct Verdict {
  std::string_view dialogKey;
  int door;
};

// The higher limit is tested first. A sum of 26 gives door 4, or 8 in casual mode; 19 to 25 gives
// door 1, and 18 or less gives door 2.
Verdict Judge(const LevelObject& pObj) {
  const int sum = cm::GetGlobalIntIndirect(pObj, "TotalAnswerSum");
  if (sum >= 26) return IsCasualMode(pObj) ? Verdict{"ShowDialogId4", 8} : Verdict{"ShowDialogId1", 4};
  return sum >= 19 ? Verdict{"ShowDialogId2", 1} : Verdict{"ShowDialogId3", 2};
}

void Address(LevelObject& pObj) {
  // With five answers or fewer the judge shows a line of text and does not turn, so Speak is not
  // reached.
  if (cm::GetGlobalIntIndirect(pObj, "TotalAnswersDone") < s02::head::kAnswersNeeded) {
    return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  cm::SetGlobalValIndirect(pObj, "RemoveShadow", true);
  s02::head::TurnToPlayer(pObj);
}

void Speak(LevelObject& pObj) {
  const Verdict verdict = Judge(pObj);
  Converse(pObj, verdict.dialogKey);
  cm::SetGlobalValIndirect(pObj, "DoorNum", verdict.door);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void OnDialogComplete(LevelObject& pObj) {
  // This resets nothing yet: the heads act on it at the next entry into the hall. The door opens
  // only now, after the conversation, when DoorNum has long been set.
  cm::SetGlobalValIndirect(pObj, "ResetHead", true);
  s02::head::FallSilent(pObj);
  cell_cycle::StartReversePass(pObj);
  cm::SetGlobalValIndirect(pObj, "OpenDoor", true);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s02::head::Setup<Address, Speak>(pTable);
  pTable.Offer(op::OnDialogComplete, OnDialogComplete);
}

}  // namespace qv::s02_sc01_talking_head_4
