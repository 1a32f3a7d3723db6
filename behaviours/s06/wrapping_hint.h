#pragma once

#include "behaviours/common/common.h"

namespace qv::s06 {

// Points the crumbled paper at the vault's part, from when both have been taken until the part is wrapped.
inline constexpr Hint kWrappingHint{"QV_S06_SC1_HINT2", 1, {"sc01_inv_crumbled_paper", 0}, {"sc01_inv_part", 0}};

// For the spawners of the two: marks this one as taken, and adds the hint if the other is.
inline void PairForWrapping(const LevelObject& pObj, const Key& pOwnAlias, const Key& pOtherAlias) {
  cm::SetGlobalValIndirect(pObj, pOwnAlias, true);
  if (cm::GetGlobalBoolIndirect(pObj, pOtherAlias)) pObj.Hints().Add(kWrappingHint);
}

}  // namespace qv::s06
