#pragma once

// What the levels of the mansion have in common.

#include "behaviours/families/background.h"

namespace qv::s00 {

inline constexpr LevelSound kMansionSound{.ambience = "Ambient_Halvren_Mansion",
                                          .music = {.track = "Mystery1", .wait = QvMusicWaitTimeLonger}};

// How far the player has come with the crates. The two crates count it up in one flag, and the crowbar waits for it.
enum CrateProgress { kLidUncovered = 1, kLidTried };

// The entry room's first balloon comes this many ticks after the introduction is closed, and the crate's may not come
// before it.
inline constexpr int kFirstHelpWait = 50;

// A help balloon of the tutorial that points at a place in the entry room.
inline void ShowHelpAt(const LevelObject& pObj, std::string_view pTextId, Vec2 pPoint) {
  pObj.Stage().Messages().ShowBalloon(TextOf(pObj, pTextId), pPoint, {.inLevel = true});
}

// No behaviour reads this flag.
inline void KeepMusic(LevelObject& pObj) { cm::SetGlobalValIndirect(pObj, "DontRestartMusic", true); }

}  // namespace qv::s00
