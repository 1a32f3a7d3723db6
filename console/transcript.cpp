#include "console/transcript.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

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

std::string Ticks(int pTicks) { return fmt::format("{:>5}", fmt::format("+{}", pTicks)); }

}  // namespace

void Transcript::Line(std::string_view pLine) {
  Finish();
  out_ << (Words(pLine).AtEnd() ? "" : "> ") << pLine << '\n';
}

void Transcript::Event(const host::Event& pEvent) {
  if (pEvent.kind == kDraw && isDrawing_) {
    frame_.push_back(Describe(pEvent));
    return;
  }
  EndFrame();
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
  EndFrame();
  EndRun();
  if (ticks_ != toldTicks_) out_ << Ticks(ticks_) << '\n';
  ticks_ = 0;
  toldTicks_ = 0;
}

void Transcript::Tell(std::string pText, bool pIsMilestone) {
  if (run_ && run_->text == pText) {
    ++run_->count;
    return;
  }
  EndRun();
  run_ = Run{std::move(pText), ticks_, pIsMilestone};
}

void Transcript::EndRun() {
  if (!run_) return;
  const Run run = *std::exchange(run_, std::nullopt);
  const bool isLater = run.ticks != toldTicks_;
  toldTicks_ = run.ticks;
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
  if (frame_ == lastFrame_) return frame_.clear();
  if (frame_.empty()) Tell("draw nothing");
  for (const std::string& line : frame_) Tell(line);
  lastFrame_ = std::exchange(frame_, {});
}

}  // namespace qv::console
