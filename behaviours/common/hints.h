#pragma once

// Help for a player who is stuck.

#include <string_view>

#include "behaviours/common/info.h"
#include "platform/level_object.h"

namespace qv::cm {

// A click whose answer turns into a hint in casual mode, some minutes after it has been tried more than `threshold`
// times. An object may have several, each with keys of its own.
struct AutoHint {
  int threshold;
  std::string_view counterKey = "aHintClickCount";
  std::string_view timerKey = "aHintTimeAfterFirstClick";
};

// Call it on every tick.
void AutoHintUpdate(LevelObject& pObj, const AutoHint& pHint);
// Call it for the click, in place of GetShowInfo.
void AutoHintShow(LevelObject& pObj, InfoKeys pUsualText, InfoKeys pHintText, double pMinutes, const AutoHint& pHint);

struct TimedSparkle {
  int firstWait;  // seconds on the stage's clock
  int interval;   // seconds
  std::string_view system;
  std::string_view startedKey = "StartShowingSparkleHint";
  std::string_view lastTimeKey = "aPrevSparkleTime";
};

// Call it on every tick while the object waits to be used. In casual mode, and while `pShow` holds, the object sparkles
// one interval after the first wait and then at every interval.
void HintSparkle(LevelObject& pObj, bool pShow, const TimedSparkle& pSparkle);

// What the level data asks for under "HintToBeAdded", "HintToBeDisabled" and "ExitToBeAdded"; nothing without the key.
void AddHint(const LevelObject& pObj);
void DisableHint(const LevelObject& pObj);
void AddExitDisplay(const LevelObject& pObj);

}  // namespace qv::cm
