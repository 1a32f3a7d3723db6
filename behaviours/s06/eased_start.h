#pragma once

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s06 {

// How far a puzzle is scrambled when its panel opens. In casual mode each try starts nearer to the solution.
struct EasedStart {
  std::string_view panelKey;
  std::string_view easyKey;
  std::string_view normalKey;
  std::string_view leastKey;
  int step;

  // Call it before each opening. The easy value falls in normal play too, and a step may take it past the least.
  void Choose(LevelObject& pObj) const {
    const int easy = pObj.data.Int(easyKey);
    pObj.data.Set(panelKey, IsCasualMode(pObj) ? easy : pObj.data.Int(normalKey));
    if (easy > pObj.data.Int(leastKey)) pObj.data.Add(easyKey, -step);
  }
};

}  // namespace qv::s06
