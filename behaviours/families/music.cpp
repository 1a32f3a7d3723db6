/*
 * Starts a level's track by chance after enough silence, or at once for a milestone.
 */
#include "behaviours/families/music.h"

namespace qv::music {
namespace {

struct Wait {
  std::optional<int> aWaitTime;  // nothing while the first wait holds

  friend bool operator==(const Wait&, const Wait&) = default;
};

}  // namespace

void Update(const LevelObject& pObj, const Music& pMusic) {
  std::optional<int>& aWaitTime = Working<Wait>(pObj).aWaitTime;
  // Before the first start this is firstWait, or wait if none is given; afterwards it is wait.
  if (pObj.Audio().MusicSilenceTimer() <= aWaitTime.value_or(pMusic.firstWait.value_or(pMusic.wait))) return;
  // A roll of 12 or less only postpones the start to a later tick.
  if (pObj.Game().Random(1, 20) <= 12) return;
  pObj.Audio().PlayTrack(pMusic.track);
  aWaitTime = pMusic.wait;
}

void PlayUnlessPlaying(const LevelObject& pObj, std::string_view pTrack) {
  if (pObj.Audio().MusicSilenceTimer() > 0) pObj.Audio().PlayTrack(pTrack);
}

}  // namespace qv::music
