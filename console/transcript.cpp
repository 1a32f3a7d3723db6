#include "console/transcript.h"

#include <algorithm>
#include <array>

#include "console/script.h"
#include "console/words.h"

namespace qv::console {
namespace {

using enum host::EventKind;

bool IsWorthTelling(host::EventKind pKind) {
  constexpr std::array kKinds = {kFailure, kLevel, kStageComplete, kGameComplete, kInfo, kImportant,
                                 kBalloon, kPanel, kSpawn,         kHint,         kAward};
  return std::find(kKinds.begin(), kKinds.end(), pKind) != kKinds.end();
}

}  // namespace

void Transcript::Line(std::string_view pLine) {
  out_ << (Words(pLine).AtEnd() ? "" : "> ") << pLine << '\n';
  lastEvent_.clear();
}

void Transcript::Event(const host::Event& pEvent) {
  if (!trace_ && !IsWorthTelling(pEvent.kind)) return;
  const std::string text = Describe(pEvent);
  if (!trace_ && text == lastEvent_) return;  // some come on every tick
  const bool isMilestone = pEvent.kind == kStageComplete || pEvent.kind == kGameComplete;
  out_ << (isMilestone ? "" : "    ") << text << '\n';
  lastEvent_ = text;
}

void Transcript::Answer(std::string_view pAnswer) {
  for (const std::string& line : LinesOf(pAnswer)) out_ << "    " << line << '\n';
  lastEvent_.clear();
}

}  // namespace qv::console
