#pragma once

// The cauldron and the scroll tray take ingredients one at a time. Finishing or spoiling the mix empties them.

#include "behaviours/common/common.h"

namespace qv::s01::recipe {

inline constexpr int kEmptying = 21;  // the state of either

enum class Burn { kNo, kYes };

// Fades back to the empty cell. The caller switches its polygons off and forgets what was in it.
inline void StartEmptying(LevelObject& pObj, Burn pBurn) {
  pObj.state = kEmptying;
  FadeToCell(pObj, 0);
  if (pBurn == Burn::kYes) cm::ShowBurning(pObj);
}

// An ingredient goes by two names, since a piece taken off its stack is another object.
struct Ingredient {
  std::string_view nameKeys[2];
  std::string_view hintKeys[2];

  bool IsNamed(const LevelObject& pObj, std::string_view pName) const {
    return pName == pObj.data.String(nameKeys[0]) || pName == pObj.data.String(nameKeys[1]);
  }
  void SetHintShown(LevelObject& pObj, bool pShown) const {
    for (const std::string_view key : hintKeys) pObj.data.Set(key, pShown);
  }
};

inline constexpr Ingredient kFirst{{"KeyObject1", "KeyObject2"}, {"KeyObject1HintShown", "KeyObject2HintShown"}};
inline constexpr Ingredient kSecond{{"KeyObject3", "KeyObject4"}, {"KeyObject3HintShown", "KeyObject4HintShown"}};
inline constexpr Ingredient kThird{{"KeyObject5", "KeyObject6"}, {"KeyObject5HintShown", "KeyObject6HintShown"}};
inline constexpr Ingredient kFourth{{"KeyObject7", "KeyObject8"}, {"KeyObject7HintShown", "KeyObject8HintShown"}};

inline bool IsWrongObject(const LevelObject& pObj, std::string_view pName) {
  for (const char* key : {"WrongObject1", "WrongObject2", "WrongObject3", "WrongObject4"}) {
    if (pName == pObj.data.String(key)) return true;
  }
  return false;
}

}  // namespace qv::s01::recipe
