#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/service.h"

namespace qv::host {

enum class EventKind {
  kFailure,  // a failed invariant
  kLevel,
  kStageComplete,
  kGameComplete,
  kInfo,
  kImportant,
  kBalloon,
  kBalloonRemoved,
  kLabel,
  kPanel,
  kSpawn,
  kHint,
  kHintRetired,
  kExit,
  kAward,
  kCheck,  // of an achievement
  kSample,
  kLoop,
  kTrack,
  kAmbience,
  kEffect,
  kDraw,
  kCell,   // of an object, when it changes and no cell cycle runs
  kImage,  // an object's image ids, and whether it shows its close-up
  kCycle,  // the start of a cell cycle's run
  kCycleEnd,
  kFade,     // of an object's opacity, as it sets out
  kCursor,   // a change of the cursor where the pointer rests
  kSparkle,  // and of its hover sparkle: "" for none
  kRequest,  // anything else that the engine is asked for
  kLog,
  kTick,   // the engine's update of one tick begins
  kFrame,  // it begins to draw a frame
};

// What the host does in place of drawing and playing. The texts last only for the call that hands it over.
struct Event {
  EventKind kind;
  std::string_view subject;  // as a rule an id
  std::string_view detail;   // the other arguments of the request
};

// One line, such as "info QV_GEN_INFO_WONT_WORK1 (mode 0, 200 ticks)".
std::string Describe(const Event& pEvent);

class EventSink : public Service {
 public:
  // Details cost time, so they are spelled out only on demand.
  bool wantsDetail = false;

  void Report(EventKind pKind, std::string_view pSubject) { Receive({pKind, pSubject, {}}); }

  template <class... Arguments>
  void Report(EventKind pKind, std::string_view pSubject, fmt::format_string<Arguments...> pDetail,
              Arguments&&... pArguments) {
    if (!wantsDetail) return Report(pKind, pSubject);
    Receive({pKind, pSubject, fmt::format(pDetail, std::forward<Arguments>(pArguments)...)});
  }

 protected:
  virtual void Receive(const Event& pEvent) = 0;
};

}  // namespace qv::host
