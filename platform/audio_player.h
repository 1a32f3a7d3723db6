#pragma once

#include <string_view>

#include "platform/service.h"

namespace qv {

// Names a looping effect. It is an integer because behaviours keep it in custom data. Never 0, and never used twice.
using LoopHandle = int;

// How a track is brought in, where the engine's usual way will not do.
struct TrackOptions {
  double delay = 0;
  double fadeIn = 0;
  double fadeOut = 0;
  bool loop = false;
};

class AudioPlayer : public Service {
 public:
  virtual void PlaySample(std::string_view pSampleId) = 0;

  // Loops outlive a level change. Stopping a stale handle, or 0, is harmless.
  virtual LoopHandle StartLoop(std::string_view pSampleId) = 0;
  virtual void StopLoop(LoopHandle pHandle) = 0;
  // The one volume of all loops, from 0 to 100.
  virtual void RampLoopVolume(int pVolume, int pTicks) = 0;

  virtual void PlayTrack(std::string_view pTrack) = 0;
  virtual void PlayTrack(std::string_view pTrack, const TrackOptions& pOptions) = 0;
  // Ends the music over the given time; -1 leaves the time to the engine.
  virtual void ClearMusic(int pFade) = 0;
  // Ticks since the music fell silent; 0 while a track plays.
  virtual int MusicSilenceTimer() const = 0;

  // The ambience outlives a level change. One that is fading out counts as none.
  virtual bool IsAmbiencePlaying() const = 0;
  virtual void StartAmbience(std::string_view pLoop, int pFadeIn) = 0;
  virtual void FadeOutAmbience(int pTicks) = 0;
};

}  // namespace qv
