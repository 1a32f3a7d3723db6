#pragma once

// The light in the library. Each of its three rooms owns one decimal digit of the torch sum, the flag behind
// "AllTorchLighted": 1 while the front desk's torch burns, 10 for the shelves and 100 for the end room.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/book.h"

namespace qv::s03::library {

inline constexpr int kAllRoomsLit = 111;

inline int TorchSum(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "AllTorchLighted"); }

constexpr int DeskDigit(int pSum) { return pSum % 10; }
constexpr int ShelvesDigit(int pSum) { return pSum % 100 / 10; }
constexpr bool IsDeskLit(int pSum) { return DeskDigit(pSum) == 1; }
constexpr bool AreShelvesLit(int pSum) { return ShelvesDigit(pSum) == 1; }
constexpr bool IsEndRoomLit(int pSum) { return pSum > 99; }

// How the racks and the scale tell whether their room is lit.
inline bool IsAboveTrigger(const LevelObject& pObj) { return TorchSum(pObj) > pObj.data.Int("TriggerValue"); }

// For a room's background. The room's fact givers follow it to the same cell.
inline void ShowLighting(LevelObject& pObj, int pCell) {
  FadeToCell(pObj, pCell);
  cm::SetGlobalValIndirect(pObj, "SpawnerStates", pCell);
}

// Each rack that has slid aside adds 1 to the flag behind "LibraryVaultOpen".
inline bool AreBothRacksAside(const LevelObject& pObj) {
  return cm::GetGlobalIntIndirect(pObj, "LibraryVaultOpen") == 2;
}

// What the ghost waits for.
inline bool IsDarkAndShut(const LevelObject& pObj) {
  return TorchSum(pObj) == 0 && cm::GetGlobalBoolIndirect(pObj, "SmallRoomDoorClosed");
}

inline bool IsGhostLaidToRest(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "GhostAppeared") && IsDarkAndShut(pObj);
}

// The OnClick of a background with a text that can be read only with "KeyObject1" in hand.
template <const Background& kLevel, int kTextPolygon>
bool OnClickWithReading(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pPolyNum != kTextPolygon || pName.empty() || pName != pObj.data.String("KeyObject1")) {
    return background::OnClick(pObj, kLevel, pName, pPolyNum);
  }
  book::OpenAsNote(pObj);
  return true;
}

// The darkness of a room, which catches every click until the room first burns. It must be updated before the room's
// background, which clears "SceneChange".
template <bool (*IsLit)(int)>
void SetupOverlay(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = [](LevelObject& pObj) {
    if (cm::GetGlobalBoolIndirect(pObj, "SceneChange") && IsLit(TorchSum(pObj))) pObj.polygons.DisableAll();
  };
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    if (!pName.empty()) ReleaseHeld(pObj);
    return true;
  };
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s03::library
