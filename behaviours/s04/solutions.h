#pragma once

// The two solutions from which the mirror is made. The mug, the cookers and the mirror maker hold them as one integer.

#include "behaviours/common/common.h"

namespace qv::op {

// The mug takes that solution in place of whatever it held.
inline constexpr Operation<void(LevelObject&, int)> OnFill{"OnFill"};
// The mug is emptied, and stays in play.
inline constexpr Operation<void(LevelObject&)> OnPour{"OnPour"};

}  // namespace qv::op

namespace qv::s04::solution {

enum Value { kNone, kFirst, kSecond, kFirstHeated, kSecondHeated };

constexpr bool IsFirst(int pValue) { return pValue % 2 != 0; }
constexpr bool IsHeated(int pValue) { return pValue > kSecond; }
constexpr int Unheated(int pValue) { return IsHeated(pValue) ? pValue - 2 : pValue; }

inline int In(const LevelObject& pMug) { return pMug.data.Int("SolutionContained"); }

// A cooker keeps each solution under a key of its own.
constexpr std::string_view CookerKey(int pValue) { return IsFirst(pValue) ? "PolygonValue0" : "PolygonValue1"; }

inline void HeatContents(LevelObject& pCooker) {
  for (const Value value : {kFirst, kSecond}) {
    const int content = pCooker.data.Int(CookerKey(value));
    if (content == kFirst || content == kSecond) pCooker.data.Set(CookerKey(value), content + 2);
  }
}

// Gives a mug with what the cooker holds under the key. On a full bar it answers false, and the cooker keeps it.
[[nodiscard]] inline bool ServeInMug(LevelObject& pCooker, const Key& pKey, int pX, int pY) {
  cm::SetGlobalValIndirect(pCooker, "SpawnMugWith", pCooker.data.Int(pKey));
  if (!cm::SpawnObjectMouse(pCooker, 0, pX, pY, "SpawnObject1")) return false;
  pCooker.data.Set(pKey, kNone);
  return true;
}

}  // namespace qv::s04::solution
