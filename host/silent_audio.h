#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/event.h"
#include "platform/audio_player.h"

namespace qv::host {

// Knows what would be playing.
class SilentAudio final : public AudioPlayer {
 public:
  static constexpr int kTrackLength = 3000;
  static constexpr int kFullVolume = 100;

  // What plays, which no save holds.
  struct Playing {
    std::map<LoopHandle, std::string> loops;
    int loopVolume = kFullVolume;
    std::string ambience;
    int trackTicksLeft = 0;
    bool trackLoops = false;
    int silence = 0;
  };

  explicit SilentAudio(EventSink& pEvents) : events_(pEvents) {}

  LoopHandle lastHandle = 0;

  const std::map<LoopHandle, std::string>& Loops() const { return now_.loops; }
  int LoopVolume() const { return now_.loopVolume; }
  const std::string& Ambience() const { return now_.ambience; }

  void Advance();
  // At a load and at a stage change. The music plays on.
  void StopLoopsAndAmbience();

  const Playing& NowPlaying() const { return now_; }
  // Plays on from where another game's audio stands, once this game has loaded that game's save. The load stopped the
  // loops, and the objects of the level started theirs again under new handles, which they now keep: such a loop goes
  // on under its new handle, any other under the handle that it had there, and a loop that plays here alone stops.
  // Nothing is reported, since nothing starts or ends that the player would hear.
  void PlayOn(const Playing& pPlaying);

  void PlaySample(std::string_view pSampleId) override;
  LoopHandle StartLoop(std::string_view pSampleId) override;
  void StopLoop(LoopHandle pHandle) override;
  void RampLoopVolume(int pVolume, int pTicks) override;
  void PlayTrack(std::string_view pTrack) override;
  void PlayTrack(std::string_view pTrack, const TrackOptions& pOptions) override;
  void ClearMusic(int pFade) override;
  int MusicSilenceTimer() const override { return now_.silence; }
  bool IsAmbiencePlaying() const override { return !now_.ambience.empty(); }
  void StartAmbience(std::string_view pLoop, int pFadeIn) override;
  void FadeOutAmbience(int pTicks) override;

 private:
  void StartTrack(bool pLoop);

  EventSink& events_;
  Playing now_;
};

}  // namespace qv::host
