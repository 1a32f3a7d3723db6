#pragma once

// The inventor's front door is wound up by a crank and sinks back under its own weight, unless a rod props it. Its
// height and the rod's are two stage flags, so that every view of it agrees.

#include "behaviours/common/common.h"

namespace qv::s04::front_door {

inline constexpr int kTopHeight = 5;
inline constexpr int kWalkableHeight = 3;
inline constexpr int kCellsPerHeight = 2;

inline int Height(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "DoorOpenState"); }
inline void SetHeight(const LevelObject& pObj, int pHeight) {
  cm::SetGlobalValIndirect(pObj, "DoorOpenState", pHeight);
}

// 0 without the rod. In hole k it holds the door at k + 1.
inline int RodHeight(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "RodLockState"); }
inline void SetRodHeight(const LevelObject& pObj, int pHeight) {
  cm::SetGlobalValIndirect(pObj, "RodLockState", pHeight);
}

inline bool IsSinking(const LevelObject& pObj) { return Height(pObj) > RodHeight(pObj); }
inline bool IsAtRest(const LevelObject& pObj) { return Height(pObj) == RodHeight(pObj); }

// The two close views follow the height one cell at a time.
enum State { kStill, kStepping };

// For OnLevelLoad: a step that was under way when the level was left is dropped.
inline void ShowCurrentHeight(LevelObject& pObj) {
  if (pObj.state == kStepping) {
    pObj.state = kStill;
    pObj.opacity.Set(255);
  }
  pObj.cell = kCellsPerHeight * Height(pObj);
}

inline void SetupView(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kStill>;
  pTable.GetCursorInfo = [](LevelObject&, int, std::string_view pName) {
    return CursorIf(pName.empty(), "CURSOR_FORWARD");
  };
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s04::front_door
