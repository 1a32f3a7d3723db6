#pragma once

// What the objects of the key drill share. A key's weight is its code: one decimal digit for each of its five notches.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s04 {

// Counts a tick off "HintCounter". True on every tick after it has run out.
inline bool CountDownToHint(LevelObject& pObj) {
  if (pObj.data.Int("HintCounter") <= 0) return true;
  pObj.data.Add("HintCounter", -1);
  return false;
}

// The OnInit of a key whose giver has left its weight in the flag behind "KeyWeightTransferred".
inline void InitProcessedKey(LevelObject& pKey) {
  carried::OnInit(pKey);
  pKey.data.Set("KeyWeight", cm::GetGlobalIntIndirect(pKey, "KeyWeightTransferred"));
  cm::SetGlobalValIndirect(pKey, "KeyWeightTransferred", 0);
}

// A control for one notch. Its state counts the clicks. While it is pressed, its "KnobWeight" is part of the code in
// the flag behind "KeyWeight".
namespace notch_control {

inline bool IsPressed(const LevelObject& pObj) { return pObj.state % 2 != 0; }

inline void OnUpdate(LevelObject& pObj) {
  if (!IsFading(pObj)) pObj.polygons.Set(0, !cm::GetGlobalBoolIndirect(pObj, "KeyBeingProcessed"));
}

// The rest of a click, once it has been counted.
inline void ApplyState(LevelObject& pObj) {
  const int weight = pObj.data.Int("KnobWeight");
  cm::AddGlobalIntIndirect(pObj, "KeyWeight", IsPressed(pObj) ? weight : -weight);
  pObj.polygons.Disable(0);
  FadeToCell(pObj, IsPressed(pObj) ? 1 : 0);
  PlaySample(pObj, "QvSFX_s4_sc10_drill_button_settings");
}

}  // namespace notch_control
}  // namespace qv::s04
