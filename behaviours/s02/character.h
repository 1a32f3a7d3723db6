#pragma once

// The disciple and the sage. Each looks up at a click, blinks now and then while its conversation is open, and looks
// down again. The booleans "LookUp", "Talking", "EyeBlink" and "LookDown" say how far it has come.

#include "behaviours/common/common.h"

namespace qv::s02::character {

inline constexpr int kFigure = 0;  // polygon

enum State { kUnmet, kMet };

inline void PlanBlink(LevelObject& pObj) { pObj.data.Set("EyeBlinkCounter", 300 + pObj.Game().Random(1, 200)); }

// True when it is time to run a blink, which is then marked as under way.
inline bool BeginsBlink(LevelObject& pObj) {
  if (pObj.tickCounter <= pObj.data.Int("EyeBlinkCounter")) return false;
  PlanBlink(pObj);
  pObj.data.Set("EyeBlink", true);
  return true;
}

inline void OnDialogComplete(LevelObject& pObj) {
  pObj.data.Set("Talking", false);
  pObj.data.Set("LookDown", true);
}

// cm::SetupTable, then a character that calls `Address` at a bare click, with its polygons switched off.
template <void (*Address)(LevelObject&)>
void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
    if (!pName.empty()) return Refuse(pObj);
    if (pPolyNum != kFigure) return false;
    pObj.polygons.DisableAll();
    Address(pObj);
    return true;
  };
  pTable.Offer(op::OnDialogComplete, OnDialogComplete);
}

}  // namespace qv::s02::character
