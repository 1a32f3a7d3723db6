/*
 * Turns host events into the lines told under each command, holding text back until it is
 * complete. Event gathers a frame's draws and the start-up's ids, and hands other text to Tell,
 * which keeps one run of equal lines. EndRun writes that run once a different line or Finish ends
 * it. Line and Answer call Finish first, so that nothing held back comes out below what they
 * write.
 */
#include "console/transcript.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "console/digest.h"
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

// What comes of a command stands in a margin that holds the ticks.
constexpr std::string_view kMargin = "      ";

// What the start-up logs before each definition that it runs.
constexpr std::string_view kExecuting = "Executing: ";

// Pads to five places, so 12 gives "  +12"; with the space that EndRun adds, that is as wide as
// kMargin.
std::string Ticks(int pTicks) { return fmt::format("{:>5}", fmt::format("+{}", pTicks)); }

}  // namespace

void Transcript::Line(std::string_view pLine) {
  Finish();
  // A blank line or a mere comment has no words, so it gets no prompt.
  out_ << (Words(pLine).AtEnd() ? "" : "> ") << pLine << '\n';
}

void Transcript::Event(const host::Event& pEvent) {
  if (pEvent.kind == kDraw && isDrawing_) {
    frame_.push_back(Describe(pEvent));
    return;
  }
  // The frame ends before ticks_ goes up, so that its draws carry the tick in which they were
  // made.
  EndFrame();
  if (trace_ && pEvent.kind == kLog && pEvent.subject.starts_with(kExecuting)) {
    return FoldStartUp(pEvent.subject.substr(kExecuting.size()));
  }
  EndStartUp();
  if (pEvent.kind == kTick) {
    ++ticks_;
  } else if (pEvent.kind == kFrame) {
    isDrawing_ = trace_;
  } else if (trace_ || IsWorthTelling(pEvent.kind)) {
    Tell(Describe(pEvent), pEvent.kind == kStageComplete || pEvent.kind == kGameComplete);
  }
}

void Transcript::Answer(std::string_view pAnswer) {
  Finish();
  for (const std::string& line : LinesOf(pAnswer)) out_ << kMargin << line << '\n';
}

void Transcript::Finish() {
  // The order matters: the first two may hand lines to Tell, which EndRun then writes.
  EndFrame();
  EndStartUp();
  EndRun();
  if (ticks_ != toldTicks_) out_ << Ticks(ticks_) << '\n';
  ticks_ = 0;
  toldTicks_ = 0;
}

void Transcript::Tell(std::string pText, bool pIsMilestone) {
  // A repeat keeps the first one's tick: the same text at ticks 3, 4 and 5 comes out once, at +3,
  // with "(3 times)".
  if (run_ && run_->text == pText) {
    ++run_->count;
    return;
  }
  EndRun();
  run_ = Run{std::move(pText), ticks_, pIsMilestone};
}

void Transcript::FoldStartUp(std::string_view pId) {
  if (!startUp_) startUp_ = StartUp{.first = std::string(pId)};
  startUp_->last = pId;
  ++startUp_->count;
  startUp_->digest = Digest(startUp_->digest, pId);
}

void Transcript::EndStartUp() {
  if (!startUp_) return;
  const StartUp startUp = *std::exchange(startUp_, std::nullopt);
  if (startUp.count == 1) return Tell(fmt::format("log {}{}", kExecuting, startUp.first));
  Tell(fmt::format("log {}{} ids, {} to {} (digest {:08x})", kExecuting, startUp.count, startUp.first, startUp.last,
                   startUp.digest));
}

void Transcript::EndRun() {
  if (!run_) return;
  const Run run = *std::exchange(run_, std::nullopt);
  const bool isLater = run.ticks != toldTicks_;
  toldTicks_ = run.ticks;
  // A milestone stands at the left edge, below a line of its own for the ticks.
  if (run.isMilestone) {
    if (isLater) out_ << Ticks(run.ticks) << '\n';
    out_ << run.text;
  } else {
    out_ << (isLater ? Ticks(run.ticks) + ' ' : std::string(kMargin)) << run.text;
  }
  if (run.count > 1) out_ << " (" << run.count << " times)";
  out_ << '\n';
}

// The engine draws the whole of a frame each time, which is told only when it differs from the last.
void Transcript::EndFrame() {
  if (!isDrawing_) return;
  isDrawing_ = false;
  // Emptied here too, or the next frame's draws would be added to these.
  if (frame_ == lastFrame_) return frame_.clear();
  if (frame_.empty()) Tell("draw nothing");
  for (const std::string& line : frame_) Tell(line);
  lastFrame_ = std::exchange(frame_, {});
}

}  // namespace qv::console
