/*
 * Turns what happens in a game into lines for a probe. Idle loads a copy, waits in it and lets the
 * copy's event callback feed a Tally, which merges events by kind and subject and tells them in
 * the order they first came; errors and failed invariants go to the caller's Probed as well.
 * DueLine plays nothing and reads the hints of the stage it is given.
 */
#include "console/survey.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "console/digest.h"
#include "console/naming.h"
#include "host/error.h"

namespace qv::console {
namespace {

std::string Step(const host::Stage& pStage, const host::DueStep& pStep) {
  const std::string object = NameOf(pStage, *pStep.object);
  if (pStep.kind == host::DueStep::kUse) return fmt::format("use {} on {}", pStep.item, object);
  return pStep.item.empty() ? fmt::format("take from {}", object) : fmt::format("take {} from {}", pStep.item, object);
}

}  // namespace

int IdleTicks(const host::GameOptions& pOptions) { return pOptions.casual ? kCasualIdleTicks : kIdleTicks; }

void Tally::Add(host::EventKind pKind, std::string_view pSubject, std::string pText) {
  const auto known = std::find_if(lines_.begin(), lines_.end(), [&](const Line& pKnown) {
    return pKnown.kind == pKind && pKnown.subject == pSubject;
  });
  if (known == lines_.end()) {
    // Taken before pText is moved away below; later texts carry the digest on from here.
    const std::uint32_t digest = Digest(kEmptyDigest, pText);
    lines_.push_back(
        {.kind = pKind, .subject = std::string(pSubject), .text = std::move(pText), .ticks = ticks_, .digest = digest});
    return;
  }
  ++known->count;
  known->digest = Digest(known->digest, pText);
  // Compared with the first text only, but the mark stays: after A, B, A the line varies, with a
  // count of 3.
  if (known->text != pText) known->varies = true;
}

void Tally::Add(const host::Event& pEvent) {
  using enum host::EventKind;
  std::string_view subject = pEvent.subject;
  // "door 3" and "door 4" both count under "door"; a subject without a space stays whole, since
  // rfind then gives npos.
  if (pEvent.kind == kCell || pEvent.kind == kImage) subject = subject.substr(0, subject.rfind(' '));
  Add(pEvent.kind, subject, host::Describe(pEvent));
}

Names Tally::Told() const {
  Names told;
  for (const Line& line : lines_) {
    std::string count;
    if (line.varies) {
      count = fmt::format(" ({} times, details vary, digest {:08x})", line.count, line.digest);
    } else if (line.count > 1) {
      count = fmt::format(" ({} times)", line.count);
    }
    told.push_back(fmt::format("{:>5} {}{}", fmt::format("+{}", line.ticks), line.text, count));
  }
  // Six spaces stand for the five-wide tick column and its gap.
  if (told.empty()) told.emplace_back("      nothing");
  return told;
}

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

Names Idle(const Console& pConsole, const host::SavedGame& pSaved, Probed& pProbed, std::optional<int> pTicks) {
  // The callback holds tally and listening by reference, so both are declared before the copy and
  // outlive it.
  Tally tally;
  bool listening = false;
  const auto copy = pConsole.LoadedCopy(pSaved, [&](const host::Event& pEvent) {
    if (!listening) return;
    if (pEvent.kind == host::EventKind::kTick) return tally.Tick();
    if (IsToldInProbes(pEvent.kind)) tally.Add(pEvent);
  });
  // From the tick that passes after any load, which is the first tick of waiting in the game that is copied.
  listening = true;
  const int idle = pTicks.value_or(IdleTicks(copy->Game().Options()));
  try {
    for (int ticks = 0; ticks < idle && !copy->Game().IsOver(); ++ticks) copy->Player().Wait();
  } catch (const host::Error& error) {
    // Told as a line too, so that the block shows at which tick the waiting broke off.
    tally.Add(host::EventKind::kFailure, "", fmt::format("error: {}", error.what()));
    pProbed.failures.push_back(fmt::format("idle: {}", error.what()));
  }
  listening = false;
  for (const std::string& failure : copy->Remembered().failures) {
    pProbed.failures.push_back(fmt::format("idle: {}", failure));
  }
  Names lines = tally.Told();
  // Names the ticks asked for, even when the game ended sooner.
  lines.insert(lines.begin(), fmt::format("idle {} ticks", idle));
  return lines;
}

}  // namespace qv::console
