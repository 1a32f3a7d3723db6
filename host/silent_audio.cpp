#include "host/silent_audio.h"

#include "host/stage_data.h"

namespace qv::host {

void SilentAudio::Advance() {
  if (trackLoops_) return;
  if (trackTicksLeft_ > 0) {
    --trackTicksLeft_;
  } else if (silence_ < kLargestNumber) {
    ++silence_;
  }
}

void SilentAudio::StopLoopsAndAmbience() {
  loops_.clear();
  loopVolume_ = kFullVolume;
  ambience_.clear();
}

void SilentAudio::PlaySample(std::string_view pSampleId) { events_.Report(EventKind::kSample, pSampleId); }

LoopHandle SilentAudio::StartLoop(std::string_view pSampleId) {
  events_.Report(EventKind::kLoop, pSampleId);
  loops_.emplace(++lastHandle, pSampleId);
  return lastHandle;
}

void SilentAudio::StopLoop(LoopHandle pHandle) {
  if (const auto loop = loops_.extract(pHandle)) events_.Report(EventKind::kRequest, "stop loop", "{}", loop.mapped());
}

void SilentAudio::RampLoopVolume(int pVolume, int pTicks) {
  events_.Report(EventKind::kRequest, "loop volume", "{}, {} ticks", pVolume, pTicks);
  loopVolume_ = pVolume;
}

void SilentAudio::PlayTrack(std::string_view pTrack) {
  events_.Report(EventKind::kTrack, pTrack);
  StartTrack(false);
}

void SilentAudio::PlayTrack(std::string_view pTrack, const TrackOptions& pOptions) {
  events_.Report(EventKind::kTrack, pTrack, "delay {}, fade in {}, fade out {}, loop {}", pOptions.delay,
                 pOptions.fadeIn, pOptions.fadeOut, pOptions.loop);
  StartTrack(pOptions.loop);
}

void SilentAudio::ClearMusic(int pFade) {
  events_.Report(EventKind::kRequest, "clear music", "{}", pFade);
  trackTicksLeft_ = 0;
  trackLoops_ = false;
}

void SilentAudio::StartAmbience(std::string_view pLoop, int pFadeIn) {
  events_.Report(EventKind::kAmbience, pLoop, "{}", pFadeIn);
  ambience_ = pLoop;
}

void SilentAudio::FadeOutAmbience(int pTicks) {
  events_.Report(EventKind::kRequest, "fade out ambience", "{} ticks", pTicks);
  ambience_.clear();
}

void SilentAudio::StartTrack(bool pLoop) {
  trackTicksLeft_ = kTrackLength;
  trackLoops_ = pLoop;
  silence_ = 0;
}

}  // namespace qv::host
