#pragma once

#include "behaviours/common/common.h"

namespace qv {

// A looping sound that is heard only in its object's level: the object starts it in OnLevelLoad and stops it in
// OnLevelExit, while its own condition holds.
struct LevelLoop {
  std::string_view sample;
  std::string_view handleKey;

  void Start(LevelObject& pObj) const { pObj.data.Set(handleKey, pObj.Audio().StartLoop(sample)); }
  void Stop(LevelObject& pObj) const { pObj.Audio().StopLoop(pObj.data.Int(handleKey)); }

  // For a level with a close-up, whose exit sets the flag behind "ZoomLocation". There the loop goes on, more quietly.

  void StopOrLower(LevelObject& pObj, int pCloseUpVolume) const {
    if (cm::GetGlobalBoolIndirect(pObj, "ZoomLocation")) {
      pObj.Audio().RampLoopVolume(pCloseUpVolume, 30);
    } else {
      Stop(pObj);
    }
  }

  void StartOrRaise(LevelObject& pObj) const {
    if (cm::GetGlobalBoolIndirect(pObj, "ZoomLocation")) {
      pObj.Audio().RampLoopVolume(100, 30);
      cm::SetGlobalValIndirect(pObj, "ZoomLocation", false);
    } else {
      Start(pObj);
    }
  }
};

}  // namespace qv
