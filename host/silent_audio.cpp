/*
 * Plays nothing, but reports each request and tracks what would be heard. Loops are kept by
 * handle, the ambience by name, and a track only as ticks left. Advance() is to be called once a
 * tick: it runs the track down and then counts the silence that MusicSilenceTimer() returns.
 */
#include "host/silent_audio.h"

#include <algorithm>
#include <utility>

#include "host/stage_data.h"

namespace qv::host {

// A looping track changes nothing here. Another one takes 3000 calls to run out, and the next call
// makes the silence 1. The count stops at kLargestNumber, so it cannot overflow.
void SilentAudio::Advance() {
  if (now_.trackLoops) return;
  if (now_.trackTicksLeft > 0) {
    --now_.trackTicksLeft;
  } else if (now_.silence < kLargestNumber) {
    ++now_.silence;
  }
}

void SilentAudio::StopLoopsAndAmbience() {
  now_.loops.clear();
  now_.loopVolume = kFullVolume;
  now_.ambience.clear();
}

// With "wind" under 7 here, and "wind" under 3 and "rain" under 4 there, the result is "wind"
// under 7 and "rain" under 4.
void SilentAudio::PlayOn(const Playing& pPlaying) {
  std::map<LoopHandle, std::string> loops;
  for (const auto& loop : pPlaying.loops) {
    const auto again = std::find_if(now_.loops.begin(), now_.loops.end(),
                                    [&](const auto& pLoop) { return pLoop.second == loop.second; });
    if (again != now_.loops.end()) {
      // Extracting the loop takes it out of the search, so two loops of one sample get a handle
      // each.
      loops.insert(now_.loops.extract(again));
    } else {
      loops.insert(loop);
    }
  }
  now_ = pPlaying;
  now_.loops = std::move(loops);
}

void SilentAudio::PlaySample(std::string_view pSampleId) { events_.Report(EventKind::kSample, pSampleId); }

LoopHandle SilentAudio::StartLoop(std::string_view pSampleId) {
  events_.Report(EventKind::kLoop, pSampleId);
  now_.loops.emplace(++lastHandle, pSampleId);
  return lastHandle;
}

void SilentAudio::StopLoop(LoopHandle pHandle) {
  // An unknown handle gives an empty node, and so no report.
  if (const auto loop = now_.loops.extract(pHandle)) {
    events_.Report(EventKind::kRequest, "stop loop", "{}", loop.mapped());
  }
}

void SilentAudio::RampLoopVolume(int pVolume, int pTicks) {
  events_.Report(EventKind::kRequest, "loop volume", "{}, {} ticks", pVolume, pTicks);
  now_.loopVolume = pVolume;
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

// The track ends at once, whatever the fade, and the silence counts from the next Advance().
void SilentAudio::ClearMusic(int pFade) {
  events_.Report(EventKind::kRequest, "clear music", "{}", pFade);
  now_.trackTicksLeft = 0;
  now_.trackLoops = false;
}

void SilentAudio::StartAmbience(std::string_view pLoop, int pFadeIn) {
  events_.Report(EventKind::kAmbience, pLoop, "{}", pFadeIn);
  now_.ambience = pLoop;
}

void SilentAudio::FadeOutAmbience(int pTicks) {
  events_.Report(EventKind::kRequest, "fade out ambience", "{} ticks", pTicks);
  now_.ambience.clear();
}

// Each track gets the same length; a delay or a fade does not alter it.
void SilentAudio::StartTrack(bool pLoop) {
  now_.trackTicksLeft = kTrackLength;
  now_.trackLoops = pLoop;
  now_.silence = 0;
}

}  // namespace qv::host
