#pragma once

#include <optional>

#include "behaviours/common/common.h"

namespace qv {

// A level's track, which starts by chance once the silence has lasted longer than the wait.
struct Music {
  std::string_view track = {};
  int wait = QvMusicWaitTime;
  std::optional<int> firstWait = {};  // until this behaviour has started its track once since start-up
};

namespace music {

// Call it on every tick.
void Update(const LevelObject& pObj, const Music& pMusic);

// For a milestone: starts the track at once, unless music is playing.
void PlayUnlessPlaying(const LevelObject& pObj, std::string_view pTrack);

}  // namespace music
}  // namespace qv
