// The man on the path. A click makes him look up and talk, about whatever the player's progress has reached. He lends
// his knife for the first petal, and later gives two pieces of the handle key to have it back.

#include <algorithm>
#include <string>

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s03/path.h"

namespace qv::s03_sc00_suspicious_man {
namespace {

// The flag behind "DialogProgressionLevel". Each petal, the cut rope and the first visit to the guard room add 1.
enum Progress {
  // The order is part of the logic, because other objects add 1 to the raw number. The first petal
  // turns 0 into 1, lending the knife sets 2, and three errands in any order lead to 5. The man
  // himself sets 6 and 7. A value inserted in between would shift all of this.
  kStranger,
  kHasPetal,
  kHasKnife,
  kOneErrandDone,
  kTwoErrandsDone,
  kAllErrandsDone,
  kWantsKnife,
  kKnifeReturned
};
// kNothing must stay the lowest, as ChooseConversation tests for anything greater.
enum Offer { kNothing, kPetal, kKnife };  // "KeyObjectUsed"

constexpr int kPiecesOwed = 2;

int ProgressOf(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "DialogProgressionLevel"); }
void SetProgress(const LevelObject& pObj, int pProgress) {
  cm::SetGlobalValIndirect(pObj, "DialogProgressionLevel", pProgress);
}
bool IsShovelBroken(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ShovelHandleBroken"); }

void DumpAnum(const LevelObject& pObj, std::string_view pLabel) {
  pObj.Game().Logger().Write(std::string(pLabel) + ": aNum: [" + std::to_string(ProgressOf(pObj)) + "]\n");
}

void OnInit(LevelObject& pObj) {
  SetProgress(pObj, kStranger);
  DumpAnum(pObj, "OnInit");
  pObj.data.Set("KeyObject2HintShown", true);
  pObj.data.Set("HintAlreadyShown", true);
}

void OnLoad(LevelObject& pObj) { pObj.cell = 0; }

// Both choices give the key of a dialog id.
const char* ChooseAnswerToOffer(LevelObject& pObj) {
  const int offer = pObj.data.Int("KeyObjectUsed");
  // The offer is used up when read, so the next conversation does not answer it again.
  pObj.data.Set("KeyObjectUsed", kNothing);
  if (offer == kKnife) return "ShowDialogId5";
  if (ProgressOf(pObj) != kHasPetal) return "ShowDialogId10";
  return IsShovelBroken(pObj) ? "ShowDialogId3" : "ShowDialogId7";
}

// The first match wins: a pending offer, then the vault, then the progress. Choosing also changes
// state, so this must be called just once for each conversation.
const char* ChooseConversation(LevelObject& pObj) {
  if (pObj.data.Int("KeyObjectUsed") > kNothing) return ChooseAnswerToOffer(pObj);
  if (pObj.data.Bool("VaultFound")) return "ShowDialogVault";

  const int progress = ProgressOf(pObj);
  // DefaultDialog keeps the introduction to a single time; a stranger who clicks again falls
  // through to the default dialog.
  if (progress == kStranger && !pObj.data.Bool("DefaultDialog")) {
    pObj.data.Set("DefaultDialog", true);
    return "ShowDialogId1";
  }
  if (progress == kHasPetal) return IsShovelBroken(pObj) ? "ShowDialogId6" : "ShowDialogId2";

  const bool vaultEmptied = cm::GetGlobalIntIndirect(pObj, "VaultState") == s03::kVaultEmptied;
  const bool bantered = pObj.data.Bool("VaultOpenConversation");
  if ((progress == kOneErrandDone || progress == kTwoErrandsDone) && vaultEmptied && !bantered) {
    pObj.data.Set("VaultOpenConversation", true);
    return "Vault_Open_Banter";
  }
  if (progress == kAllErrandsDone && vaultEmptied) {
    // Progress moves from 5 to 6 only here, so the knife cannot be returned until the vault is
    // emptied and this conversation has been started.
    SetProgress(pObj, kWantsKnife);
    return bantered ? "ShowDialogId4_Alternate" : "ShowDialogId4";
  }
  if (progress == kWantsKnife) return "ShowDialogId8";
  if (progress >= kKnifeReturned && cm::GetGlobalBoolIndirect(pObj, "LibraryDoorOpen")) return "ShowDialogId9";
  return "ShowDefaultDialog";
}

void LookUp(LevelObject& pObj) {
  pObj.data.Set("LookUp", true);
  cell_cycle::StartForwardPass(pObj);
}

void Talk(LevelObject& pObj) {
  // LookUp stays set while he talks, so without this flag OnUpdate would start the conversation
  // anew.
  pObj.data.Set("Talking", true);
  Converse(pObj, ChooseConversation(pObj));
}

void EndTurn(const LevelObject& pObj) { cm::SetGlobalValIndirect(pObj, "ManClicked", false); }

void GoOnLookingDown(LevelObject& pObj) {
  // The way down takes two visits with the animation at rest. The first clears LookUp and starts
  // the reverse pass; the second, after that pass, clears LookDown and gives the turn back.
  if (cell_cycle::IsRunning(pObj)) return;
  if (pObj.data.Bool("LookUp")) {
    pObj.data.Set("LookUp", false);
    cell_cycle::StartReversePass(pObj);
  } else {
    pObj.data.Set("LookDown", false);
    EndTurn(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  // Taking the flag also clears it, so the hint is released once for each raising.
  if (cm::TakeGlobalBoolIndirect(pObj, "VaultObjectsPicked")) pObj.data.Set("KeyObject2HintShown", false);

  // Looking down outranks Clicked, so a click made meanwhile waits until his head is down.
  if (pObj.data.Bool("LookDown")) {
    GoOnLookingDown(pObj);
  } else if (pObj.data.Bool("Clicked")) {
    pObj.data.Set("Clicked", false);
    LookUp(pObj);
  } else if (pObj.data.Bool("LookUp") && !pObj.data.Bool("Talking")) {
    if (cell_cycle::IsPassOver(pObj)) Talk(pObj);
  }
}

// A click while he is already looking up or talking changes nothing.
void Greet(LevelObject& pObj) {
  if (pObj.data.Bool("LookDown")) {
    pObj.data.Set("Clicked", true);
  } else if (!pObj.data.Bool("LookUp")) {
    LookUp(pObj);
  }
}

// What is offered while he still looks down is answered when he has, as a bare click is.
void Consider(LevelObject& pObj, Offer pOffer) {
  pObj.data.Set("KeyObjectUsed", pOffer);
  if (pObj.data.Bool("LookDown")) {
    pObj.data.Set("Clicked", true);
  } else {
    LookUp(pObj);
  }
}

void Decline(LevelObject& pObj, const Key& pTextKey) {
  cm::GetShowInfo(pObj, pTextKey, "InfoTime1");
  // No conversation follows a refusal, so the turn is given back here. Otherwise ManClicked would
  // stay set and the path would keep his polygon shut.
  EndTurn(pObj);
  ReleaseHeld(pObj);
}

// He keeps only the first petal, and only once the player has need of his knife.
void OfferPetal(LevelObject& pObj, LevelObject& pPetal) {
  DumpAnum(pObj, "ClickWithPetal");
  const int progress = ProgressOf(pObj);
  if (progress == kHasPetal) {
    Consider(pObj, kPetal);
    // With the shovel still whole he only talks about the petal, and it is not used up.
    if (!IsShovelBroken(pObj)) return;
    pObj.data.Set("KeyObject1HintShown", true);
    UseOn(pPetal, pObj);
    return;
  }

  // A petal offered at 5, or at 4 with the second one picked up, is answered with ShowDialogId10.
  if (progress == kAllErrandsDone ||
      (progress == kTwoErrandsDone && cm::GetGlobalBoolIndirect(pObj, "SecondPetalPickedUp"))) {
    Consider(pObj, kPetal);
  } else if (progress == kWantsKnife || progress == kKnifeReturned) {
    Greet(pObj);
  } else {
    // He does not look up in this case, so nothing later would end the turn.
    EndTurn(pObj);
  }
  ReleaseHeld(pObj);
}

void OfferKnife(LevelObject& pObj, LevelObject& pKnife) {
  const int progress = ProgressOf(pObj);
  if (progress != kWantsKnife) return Decline(pObj, progress == kAllErrandsDone ? "InfoStr2" : "InfoStr1");
  Consider(pObj, kKnife);
  // The knife at his side watches this flag and fades back in.
  cm::SetGlobalValIndirect(pObj, "KnifeGiven", false);
  pObj.data.Set("KeyObject2HintShown", true);
  UseOn(pKnife, pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    // The topic is kept until the dialog completes, since the conversation is chosen only after he
    // has looked up.
    if (pPolyNum == s03::kVaultTopic) pObj.data.Set("VaultFound", true);
    Greet(pObj);
  } else if (pName == pObj.data.String("KeyObject1")) {
    OfferPetal(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject2")) {
    OfferKnife(pObj, *pActorObj);
  } else {
    Decline(pObj, "InfoStr3");
  }
  return true;
}

void LendKnife(LevelObject& pObj) {
  // If the knife cannot be given, progress stays at kHasPetal, which is what lets OnDialogComplete
  // try again.
  if (!SpawnHere(pObj)) return;
  cm::SetGlobalValIndirect(pObj, "KnifeGiven", true);
  SetProgress(pObj, kHasKnife);
}

void GivePieces(LevelObject& pObj) {
  for (int given = std::max(pObj.data.Int("PiecesGiven"), 0); given < kPiecesOwed; ++given) {
    if (!SpawnHere(pObj, "SpawnObject1")) return;
    // Stored after each piece, so a bar with room for one leaves 1 here and the next attempt gives
    // only the second.
    pObj.data.Set("PiecesGiven", given + 1);
  }
  SetProgress(pObj, kKnifeReturned);
}

// A bargain stays agreed, so what a full bar refuses is offered again after the next conversation.
void OnDialogComplete(LevelObject& pObj) {
  pObj.data.Set("Talking", false);
  // This sends OnUpdate into GoOnLookingDown, which ends the turn.
  pObj.data.Set("LookDown", true);
  pObj.data.Set("VaultFound", false);
  if (ProgressOf(pObj) == kHasPetal && pObj.data.Bool("S03_Sc1_Petal")) LendKnife(pObj);
  if (ProgressOf(pObj) == kWantsKnife && pObj.data.Bool("S03_Sc1_Knife")) GivePieces(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = NoSparkle;
  pTable.Offer(op::OnDialogComplete, OnDialogComplete);
}

}  // namespace qv::s03_sc00_suspicious_man
