#pragma once

// The backgrounds of the workshop's close-ups. Each adds its own marker and hints.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s04/house.h"

namespace qv::s04::close_up {

inline constexpr int kSubject = 3;

inline constexpr Exit kExits[] = {{.polygons = Range(0, 2), .cursor = "CURSOR_BACK", .movementSound = true}};
inline constexpr Background kLevel{
    .sound = kIndoorSound,
    .exits = kExits,
    .held = {.released = kAllPolygons, .taken = kAllPolygons},
    .sparkle = kNeverSparkles,
};

// The look at the subject does not take the click.
inline bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum == kSubject) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  return background::OnClick(pObj, kLevel, pName, pPolyNum);
}

inline void Setup(BehaviourTable& pTable) {
  background::Setup<kLevel>(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04::close_up
