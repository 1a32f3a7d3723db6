#pragma once

// A number lock whose code is easier in casual mode, and that opens only once its hint picture has been seen.

#include "behaviours/common/common.h"

namespace qv::number_lock {

inline void ChooseCode(LevelObject& pObj) {
  pObj.data.Set("PuzzleSolution", pObj.data.Int(IsCasualMode(pObj) ? "PuzzleSolutionEasy" : "PuzzleSolutionNormal"));
}

inline void Launch(LevelObject& pObj) {
  ChooseCode(pObj);
  pObj.data.Set("IsPuzzleSolvable", cm::GetGlobalBoolIndirect(pObj, "HintPaperOpened"));
  cm::LaunchPuzzle(pObj);
}

}  // namespace qv::number_lock
