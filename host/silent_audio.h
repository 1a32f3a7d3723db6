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

  explicit SilentAudio(EventSink& pEvents) : events_(pEvents) {}

  LoopHandle lastHandle = 0;

  const std::map<LoopHandle, std::string>& Loops() const { return loops_; }
  int LoopVolume() const { return loopVolume_; }
  const std::string& Ambience() const { return ambience_; }

  void Advance();
  // At a load and at a stage change. The music plays on.
  void StopLoopsAndAmbience();

  void PlaySample(std::string_view pSampleId) override;
  LoopHandle StartLoop(std::string_view pSampleId) override;
  void StopLoop(LoopHandle pHandle) override;
  void RampLoopVolume(int pVolume, int pTicks) override;
  void PlayTrack(std::string_view pTrack) override;
  void PlayTrack(std::string_view pTrack, const TrackOptions& pOptions) override;
  void ClearMusic(int pFade) override;
  int MusicSilenceTimer() const override { return silence_; }
  bool IsAmbiencePlaying() const override { return !ambience_.empty(); }
  void StartAmbience(std::string_view pLoop, int pFadeIn) override;
  void FadeOutAmbience(int pTicks) override;

 private:
  void StartTrack(bool pLoop);

  EventSink& events_;
  std::map<LoopHandle, std::string> loops_;
  int loopVolume_ = kFullVolume;
  std::string ambience_;
  int trackTicksLeft_ = 0;
  bool trackLoops_ = false;
  int silence_ = 0;
};

}  // namespace qv::host
