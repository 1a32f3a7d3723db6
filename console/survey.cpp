#include "console/survey.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "console/naming.h"
#include "host/error.h"

namespace qv::console {
namespace {

std::string Step(const host::Stage& pStage, const host::DueStep& pStep) {
  const std::string object = NameOf(pStage, *pStep.object);
  if (pStep.kind == host::DueStep::kUse) return fmt::format("use {} on {}", pStep.item, object);
  return pStep.item.empty() ? fmt::format("take from {}", object) : fmt::format("take {} from {}", pStep.item, object);
}

// Lines told once each, at the tick when they first came, with their count.
class Tally {
 public:
  void Tick() { ++ticks_; }
  void Add(std::string pLine) {
    const auto known =
        std::find_if(lines_.begin(), lines_.end(), [&](const Line& pKnown) { return pKnown.text == pLine; });
    if (known != lines_.end()) {
      ++known->count;
    } else {
      lines_.push_back({std::move(pLine), ticks_});
    }
  }
  Names Told() const {
    Names told;
    for (const Line& line : lines_) {
      told.push_back(fmt::format("{:>5} {}{}", fmt::format("+{}", line.ticks), line.text,
                                 line.count > 1 ? fmt::format(" ({} times)", line.count) : ""));
    }
    if (told.empty()) told.emplace_back("      nothing");
    return told;
  }

 private:
  struct Line {
    std::string text;
    int ticks;
    int count = 1;
  };

  std::vector<Line> lines_;
  int ticks_ = 0;
};

}  // namespace

bool IsToldInProbes(host::EventKind pKind) {
  using enum host::EventKind;
  return pKind != kDraw && pKind != kFrame && pKind != kLabel && pKind != kCursor && pKind != kSparkle;
}

std::string DueLine(host::Stage& pStage) {
  Names steps;
  for (const host::DueStep& step : pStage.Hints().Due(pStage.Objects(), pStage.Bar())) {
    steps.push_back(Step(pStage, step));
  }
  return Listed("due", steps);
}

Names Idle(const Console& pConsole, std::string_view pBytes, Probed& pProbed) {
  Tally tally;
  bool listening = false;
  const auto copy = pConsole.LoadedCopy(pBytes, [&](const host::Event& pEvent) {
    if (!listening) return;
    if (pEvent.kind == host::EventKind::kTick) return tally.Tick();
    if (IsToldInProbes(pEvent.kind)) tally.Add(host::Describe(pEvent));
  });
  copy->Player().GetReady();  // the tick that passes before any action after a load
  listening = true;
  try {
    for (int ticks = 0; ticks < kIdleTicks && !copy->Game().IsOver(); ++ticks) copy->Player().Wait();
  } catch (const host::Error& error) {
    tally.Add(fmt::format("error: {}", error.what()));
  }
  listening = false;
  for (const std::string& failure : copy->Remembered().failures) {
    pProbed.failures.push_back(fmt::format("idle: {}", failure));
  }
  Names lines = tally.Told();
  lines.insert(lines.begin(), fmt::format("idle {} ticks", kIdleTicks));
  return lines;
}

}  // namespace qv::console
