#include "console/probe.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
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
#include "host/saved_game.h"

namespace qv::console {
namespace {

using host::EventKind;
using host::LiveObject;

// That a try is followed for at most: a second. It is followed until all has come to rest, as `wait` does, or until a
// panel opens or a level is entered, so that a zoom or a turn shows where it leads.
constexpr int kMostTicks = 50;
// A use lets one tick more pass, between taking the item up and the click.
constexpr int kLongestTry = kMostTicks + 1;

// An event that a copy told, with the tick in which it came, counted from the tick that readied the copy.
struct Heard {
  int tick;
  EventKind kind;
  std::string subject;
  std::string detail;
  std::string line;  // as it is described
};

// What a try ends with, beside its events: "not at rest after 50 ticks", or the error that stopped it.
struct Tried {
  std::string answer;
  std::string end;
  bool restless = false;  // not at rest when it was given up
  std::string taker;      // the spot that took the click, where it is another than the one clicked
};

// A spot that a bare click can reach, or an item in the bar, as the player's next action finds the game.
struct Aim {
  std::string name;
  int objectId;
  int polygon;
  std::string fields;  // the object's, less its tick count, for telling uses that were probed already
};

// What the probe aims at, and the stage's flags for telling uses that were probed already.
struct Aims {
  std::vector<Aim> spots;
  std::vector<Aim> items;
  std::string flags;  // but for those that change while the same ticks pass without an action
};

// The game at the moment of the probe as the player's next action finds it: started up anew, loaded from the save of
// that moment, given the running game's working variables, and readied by the tick that passes after any load. From
// then on it hears what comes, and counts the ticks.
class Copy {
 public:
  Copy(const Console& pConsole, const host::SavedGame& pSaved)
      : console_(pConsole.LoadedCopy(pSaved, [this](const host::Event& pEvent) { Hear(pEvent); })) {
    console_->Player().GetReady();
    listening_ = true;
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  Console& Game() const { return *console_; }
  const std::vector<Heard>& Told() const { return told_; }
  int Ticks() const { return ticks_; }

  // The object's state after that many ticks of Pass(); none once it is gone.
  std::optional<int> StateAt(int pObjectId, int pTicks) const {
    if (states_.empty()) return StateOf(pObjectId);
    const auto& states = states_[std::min<std::size_t>(pTicks, states_.size() - 1)];
    const auto found = states.find(pObjectId);
    return found != states.end() ? std::optional(found->second) : std::nullopt;
  }
  std::optional<int> StateOf(int pObjectId) const {
    const LiveObject* live = console_->Stage().Objects().Find(pObjectId);
    return live != nullptr && !live->obj.done ? std::optional(live->obj.state) : std::nullopt;
  }

  // Plays the command, and then lets ticks pass until all has come to rest as `wait` has it, a panel has opened, a
  // level has been entered or play is over, for at most kMostTicks.
  Tried Try(std::string_view pCommand) {
    std::map<int, std::string> names;
    for (const LiveObject* live : console_->Stage().Objects().Present()) names[live->obj.id] = NameOf(Stage(), *live);
    const int entries = console_->Remembered().levelsEntered;
    Tried tried;
    try {
      tried.answer = console_->Execute(pCommand);
      for (int ticks = 0, quiet = 0; quiet < Console::kQuietTicks && !HasStopped(entries); ++ticks) {
        if (ticks == kMostTicks) {
          tried.end = fmt::format("not at rest after {} ticks", kMostTicks);
          tried.restless = true;
          break;
        }
        console_->Player().Wait();
        quiet = console_->IsAtRest() ? quiet + 1 : 0;
      }
    } catch (const host::Error& error) {
      tried.end = fmt::format("error: {}", error.what());
    }
    const host::Spot taker = console_->Player().Taker();
    if (taker.objectId != 0) tried.taker = fmt::format("{} {}", names[taker.objectId], taker.polygon);
    return tried;
  }

  // Lets the ticks pass without an action, noting the states after each, and whether all came to rest as a try would.
  void Pass(int pTicks) {
    NoteStates();
    for (int tick = 0, quiet = 0; tick < pTicks && !console_->Game().IsOver(); ++tick) {
      console_->Player().Wait();
      NoteStates();
      quiet = console_->IsAtRest() ? quiet + 1 : 0;
      if (quiet >= Console::kQuietTicks) cameToRest_ = true;
    }
  }
  bool CameToRest() const { return cameToRest_; }

 private:
  host::Stage& Stage() const { return console_->Stage(); }

  void Hear(const host::Event& pEvent) {
    if (!listening_) return;
    if (pEvent.kind == EventKind::kTick) {
      ++ticks_;
    } else if (IsToldInProbes(pEvent.kind)) {
      told_.push_back({ticks_, pEvent.kind, std::string(pEvent.subject), std::string(pEvent.detail), Describe(pEvent)});
    }
  }

  bool HasStopped(int pEntries) const {
    return console_->Game().IsOver() || Stage().Panels().Top() != nullptr ||
           console_->Remembered().levelsEntered != pEntries;
  }

  void NoteStates() {
    std::map<int, int>& states = states_.emplace_back();
    if (console_->Game().IsOver()) return;
    for (const LiveObject* live : Stage().Objects().Present()) states[live->obj.id] = live->obj.state;
  }

  // Before the console, whose start-up already tells its events.
  bool listening_ = false;
  bool cameToRest_ = false;
  int ticks_ = 0;
  std::vector<Heard> told_;
  std::vector<std::map<int, int>> states_;
  std::unique_ptr<Console> console_;
};

// What the try heard and the baseline did not, up to the try's last tick, in order: within each tick, what is left of
// the try's lines once the longest sequence that the two have in common there is taken out.
std::vector<const Heard*> Unheard(const std::vector<Heard>& pTry, const std::vector<Heard>& pBaseline) {
  std::vector<const Heard*> unheard;
  auto base = pBaseline.begin();
  for (auto begin = pTry.begin(); begin != pTry.end();) {
    const int tick = begin->tick;
    const auto end = std::find_if(begin, pTry.end(), [&](const Heard& pHeard) { return pHeard.tick != tick; });
    base = std::find_if(base, pBaseline.end(), [&](const Heard& pHeard) { return pHeard.tick >= tick; });
    const auto baseEnd = std::find_if(base, pBaseline.end(), [&](const Heard& pHeard) { return pHeard.tick != tick; });

    const auto rows = static_cast<std::size_t>(end - begin);
    const auto columns = static_cast<std::size_t>(baseEnd - base);
    // common[i][j]: the longest common sequence of the try's lines from i on and the baseline's from j on.
    std::vector<std::vector<int>> common(rows + 1, std::vector<int>(columns + 1, 0));
    for (std::size_t i = rows; i-- > 0;) {
      for (std::size_t j = columns; j-- > 0;) {
        common[i][j] =
            begin[i].line == base[j].line ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
      }
    }
    for (std::size_t i = 0, j = 0; i < rows;) {
      if (j < columns && begin[i].line == base[j].line) {
        ++i;
        ++j;
      } else if (j < columns && common[i][j + 1] >= common[i + 1][j]) {
        ++j;
      } else {
        unheard.push_back(&begin[i++]);
      }
    }
    begin = end;
    base = baseEnd;
  }
  return unheard;
}

// The lines told as the transcript tells them, in the ticks in which they came, and the ticks that the try took.
Names Retold(const std::vector<const Heard*>& pHeard, int pTicks, const std::string& pEnd) {
  if (pHeard.empty() && pEnd.empty()) return {};
  std::ostringstream out;
  Transcript transcript(out, true);
  int ticks = 0;
  const auto passTo = [&](int pTick) {
    for (; ticks < pTick; ++ticks) transcript.Event({EventKind::kTick, {}, {}});
  };
  for (const Heard* heard : pHeard) {
    passTo(heard->tick);
    transcript.Event({heard->kind, heard->subject, heard->detail});
  }
  passTo(pTicks);
  if (!pEnd.empty()) transcript.Answer(pEnd);
  transcript.Finish();
  return LinesOf(out.str());
}

void NoteFailures(const Copy& pCopy, std::string_view pTried, Probed& pProbed) {
  for (const std::string& failure : pCopy.Game().Remembered().failures) {
    pProbed.failures.push_back(fmt::format("{}: failed invariant: {}", pTried, failure));
  }
}

// What the command brings in a copy of its own, against the baseline, where the same ticks pass without it: what the
// baseline lacks, and how the state of the object aimed at ends otherwise, or that it is gone.
Names TryAgainst(const Console& pConsole, const host::SavedGame& pSaved, const Copy& pBaseline,
                 const std::string& pCommand, const Aim& pAim, Probed& pProbed) {
  Copy copy(pConsole, pSaved);
  const std::optional<int> before = copy.StateOf(pAim.objectId);
  const Tried tried = copy.Try(pCommand);
  const std::string clicked = fmt::format("{} {}", pAim.name, pAim.polygon);

  std::string head = pCommand;
  if (!tried.taker.empty() && tried.taker != clicked) head += fmt::format(", taken by {}", tried.taker);
  if (!tried.answer.empty()) head += fmt::format(": {}", tried.answer);
  Names told = {head};
  // That all is still under way is what time alone brings too, where it does not come to rest without the try.
  const std::string end = tried.restless && !pBaseline.CameToRest() ? "" : tried.end;
  for (std::string& line : Retold(Unheard(copy.Told(), pBaseline.Told()), copy.Ticks(), end)) {
    told.push_back(std::move(line));
  }

  const std::optional<int> after = copy.StateOf(pAim.objectId);
  const std::optional<int> anyway = pBaseline.StateAt(pAim.objectId, copy.Ticks());
  if (after != anyway) {
    if (!after) {
      told.emplace_back("      it is gone");
    } else if (anyway == before || !anyway) {
      told.push_back(fmt::format("      state {} -> {}", before.value_or(0), *after));
    } else {
      told.push_back(
          fmt::format("      state {} -> {}, where time alone brings {}", before.value_or(0), *after, *anyway));
    }
  }
  if (told.size() == 1 && tried.answer.empty()) told.emplace_back("      nothing");

  NoteFailures(copy, pCommand, pProbed);
  if (tried.end.starts_with("error: ")) pProbed.failures.push_back(fmt::format("{}: {}", pCommand, tried.end));
  return told;
}

void Tell(Probed& pProbed, std::string_view pText) {
  for (const std::string& line : LinesOf(pText)) pProbed.text += fmt::format("? {}\n", line);
}

void Tell(Probed& pProbed, const Names& pLines) {
  for (const std::string& line : pLines) Tell(pProbed, line);
}

Names StatesInTheLevel(host::Stage& pStage) {
  Names states;
  for (const LiveObject* live : pStage.Objects().Present()) {
    if (!live->obj.IsCarried()) states.push_back(fmt::format("{} {}", NameOf(pStage, *live), live->obj.state));
  }
  return states;
}

Probed& TellStates(const Console& pConsole, Probed& pProbed) {
  Tell(pProbed, Listed("states", StatesInTheLevel(pConsole.Stage())));
  Tell(pProbed, DueLine(pConsole.Stage()));
  return pProbed;
}

bool TellIfSurveyed(const Console& pConsole, std::string_view pBytes, Surveys& pSurveys, Probed& pProbed) {
  const std::optional<int> tick = pSurveys.Earlier(pConsole, pBytes);
  if (tick) Tell(pProbed, fmt::format("the same game as at tick {}, so it is not probed again", *tick));
  return tick.has_value();
}

bool CanAct(const Console& pConsole) {
  return !pConsole.Game().IsOver() && pConsole.Stage().Panels().Top() == nullptr &&
         pConsole.Stage().HeldObject() == nullptr;
}

std::string Described(const CustomData::Values& pValues) {
  const auto part = [](const auto& pValue) { return pValue ? fmt::format("{}", *pValue) : std::string("-"); };
  return fmt::format("{}/{}/{}/{:?}", part(pValues.boolean), part(pValues.integer), part(pValues.real),
                     pValues.string.value_or("-"));
}

// The keys and their values, but for those that differ in the other store, which the same ticks have changed.
std::string Described(const CustomData& pData, const CustomData* pLater = nullptr) {
  std::map<std::string_view, std::string> later;
  if (pLater != nullptr) {
    for (const CustomData::Item& item : pLater->Items()) later.emplace(item.key, Described(item.values));
  }
  std::string text;
  for (const CustomData::Item& item : pData.Items()) {
    std::string values = Described(item.values);
    if (pLater == nullptr || later[item.key] == values) text += fmt::format("{:?}={};", item.key, values);
  }
  return text;
}

// What a use is taken to depend on of each object: its state and data.
Aim AimAt(host::Stage& pStage, const LiveObject& pLive, int pPolygon) {
  return {NameOf(pStage, pLive), pLive.obj.id, pPolygon,
          fmt::format("{}:{}", pLive.obj.state, Described(pLive.obj.data))};
}

// The spots that a bare click can reach, and the objects in the bar that the pointer can reach.
Aims AimsIn(const Console& pConsole) {
  Aims aims;
  host::Stage& stage = pConsole.Stage();
  for (const LiveObject* live : InTheLevel(stage, pConsole.Player())) {
    for (int polygon = 0; polygon < live->obj.polygons.Count(); ++polygon) {
      if (pConsole.Player().CanReach(*live, polygon)) aims.spots.push_back(AimAt(stage, *live, polygon));
    }
  }
  for (const auto& slot : stage.Bar().Slots()) {
    const LiveObject* live = slot->owner != nullptr ? stage.Objects().Find(slot->owner->id) : nullptr;
    const int polygon = live != nullptr ? live->obj.polygons.FirstActive() : 0;
    if (live != nullptr && pConsole.Player().CanReach(*live, polygon))
      aims.items.push_back(AimAt(stage, *live, polygon));
  }
  return aims;
}

// The baseline of the clicks: what time alone brings. The flags that it changes are left out of those that uses are
// taken to depend on.
void PassWithoutAction(Copy& pReadied, Aims& pAims, Probed& pProbed) {
  const CustomData flags = pReadied.Game().Stage().flags;
  pReadied.Pass(kLongestTry);
  pAims.flags = Described(flags, &pReadied.Game().Stage().flags);
  NoteFailures(pReadied, "waiting", pProbed);
}

void ProbeClicks(const Console& pConsole, const host::SavedGame& pSaved, const Copy& pBaseline, const Aims& pAims,
                 Probed& pProbed) {
  for (const Aim& spot : pAims.spots) {
    const std::string click = fmt::format("click {} {}", spot.name, spot.polygon);
    Tell(pProbed, TryAgainst(pConsole, pSaved, pBaseline, click, spot, pProbed));
  }
}

// Each item is used against a baseline of its own, in which it is taken up and held while the same ticks pass. A use
// of an item on a spot, each as they were then and with the stage's flags as they were, that was probed before is
// only named.
void ProbeUses(const Console& pConsole, const host::SavedGame& pSaved, const Aims& pAims, Surveys& pSurveys,
               Probed& pProbed) {
  for (const Aim& item : pAims.items) {
    const std::string hold = fmt::format("hold {}", item.name);
    std::unique_ptr<Copy> baseline;
    for (const Aim& spot : pAims.spots) {
      const std::string use = fmt::format("use {} on {} {}", item.name, spot.name, spot.polygon);
      const std::string depends = use + item.fields + spot.fields + pAims.flags;
      if (const auto earlier = pSurveys.EarlierUse(depends)) {
        Tell(pProbed, fmt::format("{}: as at tick {}", use, *earlier));
        continue;
      }
      if (baseline == nullptr) {
        baseline = std::make_unique<Copy>(pConsole, pSaved);
        try {
          baseline->Game().Execute(hold);
        } catch (const host::Error& error) {
          Tell(pProbed, fmt::format("{}: {}", hold, error.what()));
          NoteFailures(*baseline, hold, pProbed);
          break;
        }
        baseline->Pass(kLongestTry);
        NoteFailures(*baseline, hold, pProbed);
      }
      Tell(pProbed, TryAgainst(pConsole, pSaved, *baseline, use, spot, pProbed));
      pSurveys.NoteUse(depends, pConsole.Stage().Ticks());
    }
  }
}

// The save, less what the passing of time alone changes.
std::string Timeless(std::string_view pBytes) {
  host::SavedGame saved = host::Decode(pBytes);
  saved.ticks = 0;
  for (host::SavedObject& object : saved.objects) object.fields.tickCounter = 0;
  return host::Encode(std::move(saved));
}

}  // namespace

std::optional<int> Surveys::Earlier(const Console& pConsole, std::string_view pBytes) {
  std::string save = Timeless(pBytes);
  WorkingValues working = pConsole.Game().Working();
  for (const Surveyed& surveyed : surveyed_) {
    if (surveyed.save == save && surveyed.working == working) return surveyed.tick;
  }
  surveyed_.push_back({std::move(save), std::move(working), pConsole.Stage().Ticks()});
  return std::nullopt;
}

std::optional<int> Surveys::EarlierUse(std::string_view pUse) const {
  const auto use = uses_.find(pUse);
  return use != uses_.end() ? std::optional(use->second) : std::nullopt;
}

void Surveys::NoteUse(std::string pUse, int pTick) { uses_.try_emplace(std::move(pUse), pTick); }

std::optional<int> Surveys::EarlierTelling(std::string_view pTold, int pTick) {
  const auto [telling, isNew] = tellings_.try_emplace(std::string(pTold), pTick);
  return isNew ? std::nullopt : std::optional(telling->second);
}

namespace {

Probed Survey(Console& pConsole, Surveys& pSurveys) {
  Probed probed;
  Tell(probed, Look(pConsole.Game(), pConsole.Player()));
  if (pConsole.Game().IsOver()) return probed;
  if (!CanAct(pConsole)) return TellStates(pConsole, probed);  // a save holds no panel
  const std::string bytes = pConsole.Snapshot();
  if (TellIfSurveyed(pConsole, bytes, pSurveys, probed)) return probed;

  // Read once, for the many copies that are made of it.
  const host::SavedGame saved = host::Decode(bytes);
  Copy readied(pConsole, saved);  // the game as the player's next action finds it
  TellStates(readied.Game(), probed);
  if (!CanAct(readied.Game())) return probed;
  Aims aims = AimsIn(readied.Game());
  PassWithoutAction(readied, aims, probed);
  Tell(probed, Idle(pConsole, saved, probed));
  ProbeClicks(pConsole, saved, readied, aims, probed);
  ProbeUses(pConsole, saved, aims, pSurveys, probed);
  return probed;
}

}  // namespace

Probed Probe(Console& pConsole, Surveys& pSurveys) {
  Probed probed = Survey(pConsole, pSurveys);
  // A game that differs from an earlier one only in what the probe does not tell, as a counter of the stage's, is told
  // in a line.
  const std::size_t head = probed.text.find('\n') + 1;
  if (const auto tick = pSurveys.EarlierTelling(std::string_view(probed.text).substr(head), pConsole.Stage().Ticks())) {
    probed.text.resize(head);
    Tell(probed, fmt::format("all else as at tick {}", *tick));
  }
  return probed;
}

}  // namespace qv::console
