#pragma once

// The heads on the walls of the hall. Each turns to the player at a click, speaks and turns back. The asking heads add
// the weights of the player's answers up, and the judge turns the sum into a verdict.

#include "behaviours/common/common.h"

namespace qv::s02::head {

inline constexpr int kFace = 0;  // polygon
inline constexpr int kAnswersNeeded = 6;

// While an asking head turns to the player, the hall takes no click. Level data and saves hold this spelling.
inline bool IsHallBusy(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "InTrasition"); }

void TurnToPlayer(LevelObject& pObj);
// The head has had its say in this questioning.
void FallSilent(LevelObject& pObj);

void OnLoad(LevelObject& pObj);
// After a verdict or a wrong door, the questioning starts over at the next entry into the hall, a load included; the
// verdict's door number stands until the judge gives a new one.
void OnLevelLoad(LevelObject& pObj);
// True once, when the head has come to face the player.
bool HasTurnedToPlayer(LevelObject& pObj);

// cm::SetupTable, then a head that calls `Address` at a bare click, and `Speak` when it faces the player.
template <void (*Address)(LevelObject&), void (*Speak)(LevelObject&)>
void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLoad = OnLoad;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = [](LevelObject& pObj) {
    if (HasTurnedToPlayer(pObj)) Speak(pObj);
  };
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
    if (!pName.empty()) return Refuse(pObj);
    if (IsHallBusy(pObj) || pPolyNum != kFace) return false;
    Address(pObj);
    return true;
  };
}

// The three steps of an asking head.
void BeginAsking(LevelObject& pObj);
void Ask(LevelObject& pObj);
void CountAnswer(LevelObject& pObj);

}  // namespace qv::s02::head
