#pragma once

// The things at the entrance that a tool breaks open.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s06::obstacle {

inline void Crumble(LevelObject& pObj) {
  pObj.polygons.Disable(0);
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s6_sc1_wall_broken");
}

inline void RaiseDust(LevelObject& pObj, std::string_view pSystemId) {
  pObj.Effect().StopAtOnce();
  pObj.Effect().Start(pSystemId);
}

// An answer for OnClick: there is nothing more for the tool to do here.
inline bool TurnToolAway(LevelObject& pObj) {
  RefuseWith(pObj, "InfoStr2", "InfoTime2");
  ReleaseHeld(pObj);
  return true;
}

// For one that gives its content unasked. While the bar is full it stays clickable, so that the player can try again.
inline bool DropContent(LevelObject& pObj) {
  if (!SpawnHere(pObj, "SpawnObject1")) {
    pObj.polygons.Enable(0);
    return false;
  }
  pObj.polygons.DisableAll();
  return true;
}

}  // namespace qv::s06::obstacle
