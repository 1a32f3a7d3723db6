/*
 * Puts an event into words: Pattern picks a format by kind, and Describe fills in the subject and
 * appends the detail. Transcript compares these texts to find repeated lines and unchanged frames,
 * so a change of wording can change what it folds together.
 */
#include "host/event.h"

namespace qv::host {
namespace {

std::string_view Pattern(EventKind pKind) {
  using enum EventKind;
  // clang-format off
  switch (pKind) {
    case kFailure:        return "failed invariant: {}";
    case kLevel:          return "level {}";
    case kStageComplete:  return "stage {} complete";
    case kGameComplete:   return "game complete";
    case kInfo:           return "info {}";
    case kImportant:      return "important {}";
    case kBalloon:        return "balloon {}";
    // Without a place for it, the subject is left out of the line.
    case kBalloonRemoved: return "remove balloon";
    case kLabel:          return "label {}";
    case kPanel:          return "panel {}";
    case kSpawn:          return "spawn {}";
    case kHint:           return "hint {}";
    case kHintRetired:    return "retire hint {}";
    case kExit:           return "exit {}";
    case kAward:          return "achievement {}";
    case kCheck:          return "check {}";
    case kSample:         return "sample {}";
    case kLoop:           return "loop {}";
    case kTrack:          return "track {}";
    case kAmbience:       return "ambience {}";
    case kEffect:         return "effect {}";
    case kDraw:           return "draw {}";
    case kCell:           return "cell {}";
    case kImage:          return "image {}";
    case kCycle:          return "cycle {}";
    case kCycleEnd:       return "cycle {} ends";
    case kFade:           return "fade {}";
    case kCursor:         return "cursor {}";
    case kSparkle:        return "sparkle {}";
    // Transcript::EndStartUp writes this "log " prefix itself, so the two must agree.
    case kLog:            return "log {}";
    case kTick:           return "tick";
    case kFrame:          return "frame";
    // Falls to the bare subject below.
    case kRequest:        break;
  }
  // clang-format on
  return "{}";
}

}  // namespace

std::string Describe(const Event& pEvent) {
  if (pEvent.kind == EventKind::kSparkle && pEvent.subject.empty()) return "no sparkle";
  // The pattern is known only at run time, so fmt cannot check it when compiling. The subject is
  // an argument, so braces in it are kept as text.
  std::string line = fmt::format(fmt::runtime(Pattern(pEvent.kind)), pEvent.subject);
  // The detail follows the whole pattern, as in "cycle lamp ends (pass 2)".
  if (!pEvent.detail.empty()) line += fmt::format(" ({})", pEvent.detail);
  return line;
}

}  // namespace qv::host
