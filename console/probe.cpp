#include "console/probe.h"

#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "console/look.h"
#include "console/naming.h"
#include "console/script.h"
#include "console/survey.h"
#include "console/transcript.h"
#include "host/error.h"

namespace qv::console {
namespace {

using host::EventKind;
using host::LiveObject;

// That a click is followed for at most: a second. It is followed until all has come to rest, as `wait` does, or until
// a panel opens or a level is entered, so that a zoom or a turn shows where it leads, and what time brings anyway
// stays out as far as it can.
constexpr int kMostTicks = 50;

Names StatesInTheLevel(host::Stage& pStage) {
  Names states;
  for (const LiveObject* live : pStage.Objects().Present()) {
    if (!live->obj.IsCarried()) states.push_back(fmt::format("{} {}", NameOf(pStage, *live), live->obj.state));
  }
  return states;
}

bool HasStopped(const Console& pCopy, int pEntries) {
  return pCopy.Game().IsOver() || pCopy.Stage().Panels().Top() != nullptr ||
         pCopy.Remembered().levelsEntered != pEntries;
}

// What came of the click: its answer, the events, and the change of the object's state.
Names ProbeClick(const Console& pConsole, std::string_view pBytes, const std::string& pCommand, int pObjectId,
                 std::string& pAnswer, Probed& pProbed) {
  std::ostringstream out;
  Transcript transcript(out, true);
  bool listening = false;
  int events = 0;
  const auto copy = pConsole.LoadedCopy(pBytes, [&](const host::Event& pEvent) {
    if (!listening || !IsToldInProbes(pEvent.kind)) return;
    transcript.Event(pEvent);
    if (pEvent.kind != EventKind::kTick) ++events;
  });
  copy->Player().GetReady();  // the tick that passes before any action after a load
  const LiveObject* clicked = copy->Stage().Objects().Find(pObjectId);
  const int state = clicked != nullptr ? clicked->obj.state : 0;
  const int entries = copy->Remembered().levelsEntered;

  listening = true;
  try {
    pAnswer = copy->Execute(pCommand);
    for (int ticks = 0, quiet = 0; quiet < Console::kQuietTicks && !HasStopped(*copy, entries); ++ticks) {
      if (ticks == kMostTicks) {
        transcript.Answer(fmt::format("not at rest after {} ticks", kMostTicks));
        ++events;
        break;
      }
      copy->Player().Wait();
      quiet = copy->IsAtRest() ? quiet + 1 : 0;
    }
  } catch (const host::Error& error) {
    transcript.Answer(fmt::format("error: {}", error.what()));
    ++events;
  }
  listening = false;
  transcript.Finish();
  Names told = events > 0 ? LinesOf(out.str()) : Names{};

  clicked = copy->Stage().Objects().Find(pObjectId);
  if (clicked == nullptr || clicked->obj.done) {
    told.emplace_back("      it is gone");
  } else if (clicked->obj.state != state) {
    told.push_back(fmt::format("      state {} -> {}", state, clicked->obj.state));
  }
  for (const std::string& failure : copy->Remembered().failures) {
    pProbed.failures.push_back(fmt::format("{}: {}", pCommand, failure));
  }
  if (told.empty() && pAnswer.empty()) told.emplace_back("      nothing");
  return told;
}

}  // namespace

Probed Probe(Console& pConsole) {
  Probed probed;
  const auto tell = [&](std::string_view pLine) { probed.text += fmt::format("? {}\n", pLine); };
  for (const std::string& line : LinesOf(Look(pConsole.Game(), pConsole.Player()))) tell(line);
  if (pConsole.Game().IsOver()) return probed;

  host::Stage& stage = pConsole.Stage();
  tell(Listed("states", StatesInTheLevel(stage)));
  tell(DueLine(stage));
  if (stage.Panels().Top() != nullptr || stage.HeldObject() != nullptr) return probed;

  const std::string bytes = pConsole.Snapshot();
  for (const std::string& line : Idle(pConsole, bytes, probed)) tell(line);
  for (const LiveObject* live : InTheLevel(stage, pConsole.Player())) {
    for (int polygon = 0; polygon < live->obj.polygons.Count(); ++polygon) {
      if (!pConsole.Player().CanReach(*live, polygon)) continue;
      const std::string command = fmt::format("click {} {}", NameOf(stage, *live), polygon);
      std::string answer;
      const Names told = ProbeClick(pConsole, bytes, command, live->obj.id, answer, probed);
      tell(answer.empty() ? command : fmt::format("{}: {}", command, answer));
      for (const std::string& line : told) tell(line);
    }
  }
  return probed;
}

}  // namespace qv::console
