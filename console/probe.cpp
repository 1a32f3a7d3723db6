#include "console/probe.h"

#include <algorithm>
#include <cstddef>
#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "console/look.h"
#include "console/naming.h"
#include "console/parallel.h"
#include "console/script.h"
#include "console/survey.h"
#include "console/transcript.h"
#include "host/error.h"
#include "host/saved_game.h"

namespace qv::console {
namespace {

using host::EventKind;
using host::LiveObject;

// That a try is followed for at most: two seconds, in which an item let go is back in its slot. It is followed until
// all has come to rest, as `wait` does, or until a panel opens or a level is entered, so that a zoom or a turn shows
// where it leads.
constexpr int kMostTicks = 100;
// How long an item let go takes to fly back to its slot.
constexpr int kFlightTicks = 60;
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
  bool restless = false;     // not at rest when it was given up
  std::string taker;         // the spot that took the click, where it is another than the one clicked
  bool stopped = false;      // by an error
  bool unreachable = false;  // the spot, or the item, had gone by the time of the click
};

// A spot that a bare click can reach, or an item in the bar, as the player's next action finds the game.
struct Aim {
  std::string name;
  std::string object;  // its own name, as events name it
  int objectId;
  int polygon;
  std::string fields;  // what a use is taken to depend on of the object: its state and data, but for what time changes
  int state;
  CustomData data;
  bool busy;      // under way, as `wait` has it
  int order = 0;  // of the spots and then the items, as `look` lists them
};

// What the probe aims at, and the stage's flags for telling uses that were probed already.
struct Aims {
  std::vector<Aim> spots;
  std::vector<Aim> items;
  std::string flags;  // but for those that change while the same ticks pass without an action
};

// What is surveyed: the game, and a save of its moment, of which the copies are made.
struct Moment {
  const Console& game;
  const host::SavedGame& saved;
};

// The game at the moment of the probe as the player's next action finds it: started up anew, loaded from the save of
// that moment, given the running game's working variables, and readied by the tick that passes after any load. From
// then on it hears what comes, and counts the ticks.
class Copy {
 public:
  explicit Copy(const Moment& pMoment)
      : console_(pMoment.game.LoadedCopy(pMoment.saved, [this](const host::Event& pEvent) { Hear(pEvent); })) {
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
  Tried Try(std::string_view pCommand, const Aim& pAim) {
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
      tried.stopped = true;
      tried.end = fmt::format("error: {}", error.what());
      // A use lets a tick pass before its click, in which the spot may have gone or the item left the pointer: no
      // fault of the game's.
      const LiveObject* aimed = console_->Stage().Objects().Find(pAim.objectId);
      if (aimed == nullptr || !console_->Player().CanReach(*aimed, pAim.polygon)) {
        tried.end = "it cannot be reached by then";
      } else if (pCommand.starts_with("use ") && console_->Stage().HeldObject() == nullptr) {
        tried.end = "the item has left the pointer by then";
      }
      tried.unreachable = !tried.end.starts_with("error: ");
    }
    // Who took the click, where there was one.
    const host::Spot taker = console_->Player().Taker();
    if (taker.objectId != 0 && !tried.stopped) tried.taker = fmt::format("{} {}", names[taker.objectId], taker.polygon);
    return tried;
  }

  // Lets the ticks pass without an action, noting the states after each, and whether all came to rest as a try would.
  void Pass(int pTicks) {
    NoteStates();
    for (int tick = 0, quiet = 0; tick < pTicks && !console_->Game().IsOver(); ++tick) {
      console_->Player().Wait();
      NoteStates();
      quiet = console_->IsAtRest() ? quiet + 1 : 0;
      if (quiet >= Console::kQuietTicks && !restsAt_) restsAt_ = ticks_;
    }
  }
  bool CameToRest() const { return restsAt_.has_value(); }
  // The ticks after which all had come to rest, if it did.
  std::optional<int> RestsAt() const { return restsAt_; }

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
  std::optional<int> restsAt_;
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
Answer TryAgainst(const Moment& pMoment, const Copy& pBaseline, const std::string& pCommand, const Aim& pAim,
                  Probed& pProbed) {
  Copy copy(pMoment);
  const std::optional<int> before = copy.StateOf(pAim.objectId);
  const Tried tried = copy.Try(pCommand, pAim);
  const std::string clicked = fmt::format("{} {}", pAim.name, pAim.polygon);

  Answer answer;
  if (!tried.taker.empty() && tried.taker != clicked) answer.after += fmt::format(", taken by {}", tried.taker);
  if (!tried.answer.empty()) answer.after += fmt::format(": {}", tried.answer);
  // That all is still under way is what time alone brings too, where it does not come to rest without the try.
  const std::string end = tried.restless && !pBaseline.CameToRest() ? "" : tried.end;
  const std::vector<const Heard*> unheard = Unheard(copy.Told(), pBaseline.Told());
  // How long it took is told where it is longer than what time alone takes to come to rest; not where neither came to
  // rest, which a count would tell as though it had.
  const bool atOnce = end.empty() && (pBaseline.RestsAt() ? copy.Ticks() <= *pBaseline.RestsAt() : tried.restless);
  answer.lines = Retold(unheard, atOnce ? (unheard.empty() ? 0 : unheard.back()->tick) : copy.Ticks(), end);

  const std::optional<int> after = copy.StateOf(pAim.objectId);
  const std::optional<int> anyway = pBaseline.StateAt(pAim.objectId, copy.Ticks());
  if (after != anyway) {
    if (!after) {
      answer.lines.emplace_back("      it is gone");
    } else if (anyway == before || !anyway) {
      answer.lines.push_back(fmt::format("      state {} -> {}", before.value_or(0), *after));
    } else if (after == before) {
      answer.lines.push_back(fmt::format("      state stays {}, where time alone brings {}", *after, *anyway));
    } else {
      answer.lines.push_back(
          fmt::format("      state {} -> {}, where time alone brings {}", before.value_or(0), *after, *anyway));
    }
  }
  if (answer.lines.empty() && tried.answer.empty()) answer.lines.emplace_back("      nothing");

  NoteFailures(copy, pCommand, pProbed);
  if (tried.end.starts_with("error: ") && !tried.unreachable) {
    pProbed.failures.push_back(fmt::format("{}: {}", pCommand, tried.end));
  }
  return answer;
}

// A part of a block, told whole, or not at all where it would tell what it told last: in the same level, or, for what
// depends on no level, in any.
struct Entry {
  std::string key;
  Names lines;
  Names tries;  // the commands that it answers for, each as the spot and the item that it names
};

struct Block {
  std::string scope;  // the level's
  std::vector<Entry> entries;

  void Add(const std::string& pKey, Names pLines, Names pTries = {}) {
    for (std::string& tried : pTries) tried.insert(0, scope);
    entries.push_back({scope + pKey, std::move(pLines), std::move(pTries)});
  }
  // A line that says what it tells of before its colon.
  void Add(const std::string& pLine) { Add(pLine.substr(0, pLine.find(':')), Names{pLine}); }
  void AddEverywhere(std::string pKey, Names pLines) { entries.push_back({std::move(pKey), std::move(pLines)}); }
};

// The spots that answered alike, named as `look` names them: "door 0 1, key 0".
std::string SpotsOf(const std::vector<const Aim*>& pSpots) {
  Names named;
  for (std::size_t index = 0; index < pSpots.size(); ++index) {
    if (index > 0 && pSpots[index - 1]->name == pSpots[index]->name) {
      named.back() += fmt::format(" {}", pSpots[index]->polygon);
    } else {
      named.push_back(fmt::format("{} {}", pSpots[index]->name, pSpots[index]->polygon));
    }
  }
  return fmt::to_string(fmt::join(named, ", "));
}

// The spots of each answer, in the order in which the answers first came.
class Alike {
 public:
  using Group = std::pair<Answer, std::vector<const Aim*>>;

  void Add(const Aim& pSpot, Answer pAnswer) {
    auto known =
        std::find_if(groups_.begin(), groups_.end(), [&](const Group& pGroup) { return pGroup.first == pAnswer; });
    if (known == groups_.end()) known = groups_.insert(groups_.end(), {std::move(pAnswer), {}});
    known->second.push_back(&pSpot);
  }
  const std::vector<Group>& Groups() const { return groups_; }

 private:
  std::vector<Group> groups_;
};

Names Told(std::string pHead, const Answer& pAnswer) {
  Names lines = {std::move(pHead)};
  lines.insert(lines.end(), pAnswer.lines.begin(), pAnswer.lines.end());
  return lines;
}

// The answers that most tries get, named by a word: for a use, the common refusal, the next of its cycling texts,
// which leaves the item on the pointer; the item let go, which flies back to its slot; and both; for a bare click on an
// item in the bar, that it comes onto the pointer. Each with nothing else, whenever all comes to rest.
std::string StockWord(const Answer& pAnswer, std::string_view pItem) {
  Names lines = pAnswer.lines;
  std::string count;  // when all came to rest, where that is told
  if (!lines.empty() && std::all_of(lines.back().begin(), lines.back().end(), [](char pChar) {
        return pChar == ' ' || pChar == '+' || std::isdigit(static_cast<unsigned char>(pChar));
      })) {
    count = lines.back();
    lines.pop_back();
  }
  // As soon as it can: three quiet ticks after what it brought.
  const auto restsAtOnce = [&](int pLastBusy) {
    return count.empty() || count == fmt::format("{:>5}", fmt::format("+{}", pLastBusy + Console::kQuietTicks));
  };
  const std::string_view taken = pAnswer.after.empty() ? "taken, " : "";
  if (taken.empty() && pAnswer.after != ": not taken") return {};  // taken by another, or answered
  if (lines == Names{fmt::format("      hold ({})", pItem), "      sample QvSFX_gen_ObjectPickup"}) {
    return pAnswer.after.empty() && restsAtOnce(0) ? "held" : "";
  }
  std::size_t from = 0;
  std::string refused;
  if (lines.size() >= 2 && lines[0].starts_with("   +1 info QV_GEN_INFO_WONT_WORK") &&
      lines[0].ends_with(" (mode 0, 200 ticks)") && lines[1] == "      sample QvSFX_gen_DoesNotWork") {
    refused = lines[0].substr(11, lines[0].find(' ', 11) - 11);
    from = 2;
  }
  constexpr int kLanded = 1 + kFlightTicks;
  const Names released = {fmt::format("{}release ({})", from == 0 ? "   +1 " : "      ", pItem),
                          fmt::format("      scroll bar ({})", pItem), "      show bar (60 ticks)",
                          fmt::format("{:>5} sample QvSFX_gen_ObjectInInv", fmt::format("+{}", kLanded))};
  if (lines.size() == from + released.size() && std::equal(released.begin(), released.end(), lines.begin() + from) &&
      restsAtOnce(kLanded - 1)) {
    return fmt::format("{}{}released", taken, refused.empty() ? "" : fmt::format("refused ({}) and ", refused));
  }
  if (lines.size() == 2 && !refused.empty() && restsAtOnce(1)) return fmt::format("{}refused ({})", taken, refused);
  return {};
}

// Where most spots answer alike, that is told in a line, as "use key: refused (...) at door 0; released at lid 0",
// and the other answers each once, with the spots that gave it.
void AddAnswers(Block& pBlock, std::string_view pVerb, const Aim* pItem, const Alike& pAnswers,
                std::string_view pStockHead = {}) {
  // The spots' clicks have none. The events name an item by its own name, without the `@N` of its namesakes.
  const auto wordOf = [&](const Answer& pAnswer, const Aim& pSpot) {
    if (pItem == nullptr && pStockHead.empty()) return std::string();
    return StockWord(pAnswer, pItem == nullptr ? pSpot.object : pItem->object);
  };
  const auto triesOf = [&](const std::vector<const Aim*>& pSpots) {
    Names tries;
    const std::string_view item = pItem != nullptr ? std::string_view(pItem->name) : "";
    for (const Aim* spot : pSpots) tries.push_back(fmt::format("{} {} {} {}", pVerb, item, spot->name, spot->polygon));
    return tries;
  };
  std::vector<std::pair<std::string, std::vector<const Aim*>>> stock;
  for (const auto& [answer, spots] : pAnswers.Groups()) {
    const std::string word = wordOf(answer, *spots.front());
    if (word.empty()) continue;
    auto known = std::find_if(stock.begin(), stock.end(), [&](const auto& pStock) { return pStock.first == word; });
    if (known == stock.end()) known = stock.insert(stock.end(), {word, {}});
    known->second.insert(known->second.end(), spots.begin(), spots.end());
  }
  // In the order in which `look` has them, whatever the order of the answers.
  for (auto& [word, spots] : stock) {
    std::sort(spots.begin(), spots.end(), [](const Aim* pA, const Aim* pB) { return pA->order < pB->order; });
  }
  if (!stock.empty()) {
    Names words;
    Names tries;
    for (const auto& [word, spots] : stock) {
      words.push_back(fmt::format("{} at {}", word, SpotsOf(spots)));
      for (std::string& tried : triesOf(spots)) tries.push_back(std::move(tried));
    }
    const std::string head = pItem == nullptr ? std::string(pStockHead) : fmt::format("{} {}", pVerb, pItem->name);
    pBlock.Add(head, {fmt::format("{}: {}", head, fmt::join(words, "; "))}, std::move(tries));
  }
  for (const auto& [answer, spots] : pAnswers.Groups()) {
    if (!wordOf(answer, *spots.front()).empty()) continue;
    const std::string head = pItem == nullptr ? fmt::format("{} {}", pVerb, SpotsOf(spots))
                                              : fmt::format("{} {} on {}", pVerb, pItem->name, SpotsOf(spots));
    pBlock.Add(head, Told(head + answer.after, answer), triesOf(spots));
  }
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

// What `look` says but for its first line, the moment, and the states of the objects.
void AddLook(Block& pBlock, const Console& pConsole) {
  const Names look = LinesOf(Look(pConsole.Game(), pConsole.Player()));
  for (std::size_t line = 1; line < look.size(); ++line) pBlock.Add(look[line]);
  pBlock.Add(Listed("states", StatesInTheLevel(pConsole.Stage())));
  pBlock.Add(DueLine(pConsole.Stage()));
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

Aim AimAt(host::Stage& pStage, const LiveObject& pLive, int pPolygon) {
  return {NameOf(pStage, pLive), pLive.obj.name, pLive.obj.id,  pPolygon, {},
          pLive.obj.state,       pLive.obj.data, pLive.IsBusy()};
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
  int order = 0;
  for (auto* aimed : {&aims.spots, &aims.items}) {
    for (Aim& aim : *aimed) aim.order = order++;
  }
  return aims;
}

// The baseline of the clicks: what time alone brings. The flags that it changes are left out of those that uses are
// taken to depend on.
void PassWithoutAction(Copy& pReadied, Aims& pAims, Surveys& pSurveys, Probed& pProbed) {
  const CustomData flags = pReadied.Game().Stage().flags;
  pReadied.Pass(kLongestTry);
  pAims.flags = Described(flags, &pReadied.Game().Stage().flags);
  for (auto* aims : {&pAims.spots, &pAims.items}) {
    for (Aim& aim : *aims) {
      const LiveObject* later = pReadied.Game().Stage().Objects().Find(aim.objectId);
      aim.fields = fmt::format("{}:{}", aim.state, Described(aim.data, later != nullptr ? &later->obj.data : nullptr));
    }
  }
  pSurveys.NoteTimedFlags(flags, pReadied.Game().Stage().flags);
  NoteFailures(pReadied, "waiting", pProbed);
}

// What one job of the survey brought, on a thread of its own: a try's answer, the lines of the idle, or the baseline of
// an item's uses; and the failures that it met.
struct Played {
  Answer answer;
  Names lines;
  std::unique_ptr<Copy> held;  // the item taken up, and the ticks passed
  std::string error;           // why it could not be
  Probed probed;
};

// Each item is used against a baseline of its own, in which it is taken up and held while the same ticks pass.
Played Hold(const Moment& pMoment, const std::string& pHold) {
  Played played;
  played.held = std::make_unique<Copy>(pMoment);
  try {
    played.held->Game().Execute(pHold);
    played.held->Pass(kLongestTry);
  } catch (const host::Error& error) {
    played.error = fmt::format("{}: {}", pHold, error.what());
  }
  NoteFailures(*played.held, pHold, played.probed);
  return played;
}

std::vector<Played> Play(const std::vector<std::function<Played()>>& pJobs, Probed& pProbed) {
  std::vector<Played> played = InParallel(pJobs);
  for (Played& job : played) {
    for (std::string& failure : job.probed.failures) pProbed.failures.push_back(std::move(failure));
  }
  return played;
}

// A use, and what it is taken to depend on.
struct Use {
  const Aim* item;
  const Aim* spot;
  std::string command;
  std::string depends;
};

// The spots of the level, and the items in the bar, that are clicked and used on.
bool IsInTheBar(const Aims& pAims, const Aim* pAim) {
  return pAim >= pAims.items.data() && pAim < pAims.items.data() + pAims.items.size();
}

// What waiting brings; a bare click on each spot, and on each object in the bar; and each object in the bar used on
// each spot and on each other object in the bar. A use of an item on a spot, each as they were then and with the
// stage's flags as they were, that was played before is not played again: its answer is taken to be what it was.
void ProbeAll(const Moment& pMoment, const Copy& pBaseline, const Aims& pAims, bool pEntered,
              std::future<Played>& pWaited, Surveys& pSurveys, Block& pBlock, Probed& pProbed) {
  // In the middle of an action within a level nobody waits, and a click is tried on the spots and on the items under
  // way; else all.
  const bool whole = pWaited.valid();
  const std::size_t failures = pProbed.failures.size();

  std::vector<std::function<Played()>> jobs;
  std::vector<const Aim*> clicked;
  for (const auto* aims : {&pAims.spots, &pAims.items}) {
    for (const Aim& spot : *aims) {
      if (!whole && !spot.busy && aims == &pAims.items) continue;
      clicked.push_back(&spot);
      jobs.emplace_back([&] {
        Played played;
        const std::string click = fmt::format("click {} {}", spot.name, spot.polygon);
        played.answer = TryAgainst(pMoment, pBaseline, click, spot, played.probed);
        return played;
      });
    }
  }
  constexpr std::size_t kNone = -1;
  std::vector<Use> uses;
  std::vector<std::size_t> holds(pAims.items.size(), kNone);  // the job of each item's baseline, if it needs one
  // Within a level, only an item that is new in the bar, or has changed, is used again.
  std::vector<bool> used(pAims.items.size(), false);
  for (std::size_t item = 0; item < pAims.items.size() && whole; ++item) {
    const Aim& held = pAims.items[item];
    used[item] = pSurveys.IsNewInTheLevel(fmt::format("{}:{}", held.name, held.fields)) || pEntered;
    if (!used[item]) continue;
    std::vector<const Aim*> targets;
    for (const Aim& spot : pAims.spots) targets.push_back(&spot);
    for (const Aim& other : pAims.items) {
      if (&other != &held) targets.push_back(&other);
    }
    for (const Aim* spot : targets) {
      std::string use = fmt::format("use {} on {} {}", held.name, spot->name, spot->polygon);
      // Two carried objects meet in the bar, wherever it is, and answer by what they are.
      std::string depends = fmt::format("{} in stage {}:{}{}{}", use, pMoment.game.Stage().Data().number, held.fields,
                                        spot->fields, IsInTheBar(pAims, spot) ? "" : pAims.flags);
      uses.push_back({&held, spot, std::move(use), std::move(depends)});
      if (holds[item] == kNone && pSurveys.EarlierUse(uses.back().depends) == nullptr) {
        holds[item] = jobs.size();
        jobs.emplace_back([&, hold = fmt::format("hold {}", held.name)] { return Hold(pMoment, hold); });
      }
    }
  }
  const std::vector<Played> played = Play(jobs, pProbed);

  // The uses that are played anew, each against its item's baseline.
  std::vector<std::function<Played()>> tries;
  std::vector<const Use*> tried;
  for (const Use& use : uses) {
    const std::size_t hold = holds[static_cast<std::size_t>(use.item - pAims.items.data())];
    if (hold == kNone || !played[hold].error.empty() || pSurveys.EarlierUse(use.depends) != nullptr) {
      continue;
    }
    tried.push_back(&use);
    tries.emplace_back([&, &baseline = *played[hold].held] {
      Played answer;
      answer.answer = TryAgainst(pMoment, baseline, use.command, *use.spot, answer.probed);
      return answer;
    });
  }
  const std::vector<Played> answers = Play(tries, pProbed);
  for (std::size_t index = 0; index < tried.size(); ++index) {
    const Use& use = *tried[index];
    pSurveys.NoteUse(use.depends, answers[index].answer);
  }

  // Told in this order: waiting, the clicks, and each item's uses.
  if (whole) {
    Played idle = pWaited.get();
    pProbed.failures.insert(pProbed.failures.begin() + static_cast<std::ptrdiff_t>(failures),
                            idle.probed.failures.begin(), idle.probed.failures.end());
    // Waiting at an entry and within a level are told apart, since they wait for long and short.
    const std::string key = idle.lines.front();
    pBlock.Add(key, std::move(idle.lines));
  }
  Alike clicks;
  Alike inTheBar;
  for (std::size_t index = 0; index < clicked.size(); ++index) {
    (IsInTheBar(pAims, clicked[index]) ? inTheBar : clicks).Add(*clicked[index], played[index].answer);
  }
  AddAnswers(pBlock, "click", nullptr, clicks);
  AddAnswers(pBlock, "click", nullptr, inTheBar, "click in the bar");
  for (std::size_t item = 0; item < pAims.items.size() && whole; ++item) {
    if (!used[item]) continue;
    const std::string& name = pAims.items[item].name;
    if (holds[item] != kNone && !played[holds[item]].error.empty()) {
      // Told once in the whole run for as long as it says the same.
      pBlock.AddEverywhere("hold " + name, {played[holds[item]].error});
      continue;
    }
    Alike answered;
    for (const Use& use : uses) {
      if (use.item == &pAims.items[item]) answered.Add(*use.spot, *pSurveys.EarlierUse(use.depends));
    }
    AddAnswers(pBlock, "use", &pAims.items[item], answered);
  }
}

// The save, less what the passing of time alone changes.
std::string Timeless(std::string_view pBytes) {
  host::SavedGame saved = host::Decode(pBytes);
  saved.ticks = 0;
  for (host::SavedObject& object : saved.objects) object.fields.tickCounter = 0;
  return host::Encode(std::move(saved));
}

// What the survey asks of the level to tell whether it has stood so before: each object's state and polygons, the
// stage's flags but for those that time alone changes, what the bar, the hints and the exits hold, and whether all is
// at rest.
std::string StateOf(const Console& pConsole, const std::set<std::string, std::less<>>& pTimedFlags) {
  host::Stage& stage = pConsole.Stage();
  std::string state = fmt::format("{}:{};", stage.Data().number, stage.CurrentLevel());
  for (const LiveObject* live : stage.Objects().Present()) {
    state += fmt::format("{}#{}={}/{};", live->obj.name, live->obj.id, live->obj.state,
                         fmt::join(ActivePolygons(live->obj), " "));
  }
  for (const CustomData::Item& item : stage.flags.Items()) {
    if (!pTimedFlags.contains(item.key)) state += fmt::format("{:?}={};", item.key, Described(item.values));
  }
  state += fmt::format("{}|{}|{}|{}", fmt::join(NamesInBar(stage), " "), fmt::join(HintIds(stage), " "),
                       fmt::join(ExitIds(stage), " "), pConsole.IsAtRest() ? "at rest" : "under way");
  return state;
}

}  // namespace

std::string Surveys::Named(When pWhen) {
  return pWhen.second > 1 ? fmt::format("{} ({})", pWhen.first, pWhen.second) : std::to_string(pWhen.first);
}

std::optional<Surveys::When> Surveys::Earlier(const Console& pConsole, std::string_view pBytes, When pWhen) {
  std::string save = Timeless(pBytes);
  WorkingValues working = pConsole.Game().Working();
  for (const Surveyed& surveyed : surveyed_) {
    if (surveyed.save == save && surveyed.working == working) return surveyed.when;
  }
  surveyed_.push_back({std::move(save), std::move(working), pWhen});
  return std::nullopt;
}

bool Surveys::IsNewState(const Console& pConsole) { return states_.insert(StateOf(pConsole, timedFlags_)).second; }

void Surveys::NoteTimedFlags(const CustomData& pBefore, const CustomData& pAfter) {
  std::map<std::string_view, std::string> after;
  for (const CustomData::Item& item : pAfter.Items()) after.emplace(item.key, Described(item.values));
  for (const CustomData::Item& item : pBefore.Items()) {
    if (after[item.key] != Described(item.values)) timedFlags_.emplace(item.key);
  }
}

const Answer* Surveys::EarlierUse(std::string_view pUse) const {
  const auto use = uses_.find(pUse);
  return use != uses_.end() ? &use->second : nullptr;
}

void Surveys::NoteUse(std::string pUse, const Answer& pAnswer) { uses_.try_emplace(std::move(pUse), pAnswer); }

std::optional<Surveys::When> Surveys::Retold(const std::string& pKey, const Names& pLines, const Names& pTries,
                                             When pWhen) {
  const auto [told, isNew] = told_.try_emplace(pKey, Told{pLines, pWhen});
  const auto isLast = [&](const std::string& pTried) {
    const auto last = lastTold_.find(pTried);
    return last != lastTold_.end() && last->second == pKey;
  };
  if (!isNew && told->second.lines == pLines && std::all_of(pTries.begin(), pTries.end(), isLast)) {
    return told->second.when;
  }
  told->second = {pLines, pWhen};
  for (const std::string& tried : pTries) lastTold_.insert_or_assign(tried, pKey);
  return std::nullopt;
}

namespace {

// What the entries tell that they did not tell last, and then in which blocks the rest was told; the head is told
// already. Within a level, a block that tells nothing new is left out, and then false.
bool TellBlock(const Block& pBlock, int pLevel, Surveys::When pWhen, Surveys& pSurveys, Probed& pProbed,
               bool pEntered) {
  std::set<Surveys::When> earlier;
  Probed block;
  for (const Entry& entry : pBlock.entries) {
    if (const auto when = pSurveys.Retold(entry.key, entry.lines, entry.tries, pWhen)) {
      earlier.insert(*when);
    } else {
      Tell(block, entry.lines);
    }
  }
  if (block.text.empty() && !pEntered) return false;
  pSurveys.NoteTold(pLevel, pWhen);
  pProbed.text += block.text;
  Names named;
  for (const Surveys::When& when : earlier) named.push_back(Surveys::Named(when));
  if (named.size() == 1) Tell(pProbed, fmt::format("all else as at tick {}", named.front()));
  if (named.size() > 1) Tell(pProbed, fmt::format("all else as at ticks {}", fmt::join(named, ", ")));
  return true;
}

// The head: the moment, as `look` tells it, and the block's number among those told at its tick.
void TellHead(Probed& pProbed, const std::string& pMoment, Surveys::When pWhen) {
  Tell(pProbed, pWhen.second > 1 ? fmt::format("{} ({})", pMoment, pWhen.second) : pMoment);
}

Probed Survey(Console& pConsole, Surveys& pSurveys, bool pEntered) {
  Probed probed;
  const Names look = LinesOf(Look(pConsole.Game(), pConsole.Player()));
  if (pConsole.Game().IsOver()) {
    if (pEntered) Tell(probed, look);
    return probed;
  }
  if (!pEntered && (!CanAct(pConsole) || !pSurveys.IsNewState(pConsole))) return probed;
  if (pEntered) pSurveys.Enter();
  const Surveys::When when = pSurveys.Next(pConsole.Stage().CurrentLevel(), pConsole.Stage().Ticks());
  TellHead(probed, look.front(), when);
  Block block{fmt::format("{}:{}:", pConsole.Stage().Data().number, pConsole.Stage().CurrentLevel())};
  if (!CanAct(pConsole)) {  // a save holds no panel
    AddLook(block, pConsole);
    TellBlock(block, pConsole.Stage().CurrentLevel(), when, pSurveys, probed, pEntered);
    return probed;
  }
  const std::string bytes = pConsole.Snapshot();
  if (const auto earlier = pSurveys.Earlier(pConsole, bytes, when)) {
    if (!pEntered) return {};  // nothing new
    pSurveys.NoteTold(pConsole.Stage().CurrentLevel(), when);
    Tell(probed, fmt::format("the same game as at tick {}, so it is not probed again", Surveys::Named(*earlier)));
    return probed;
  }

  // Read once, for the many copies that are made of it.
  const host::SavedGame saved = host::Decode(bytes);
  const Moment moment{pConsole, saved};
  // Waiting takes the longest, and goes on beside all the rest from the start.
  std::future<Played> waited;
  if (pEntered || pConsole.IsAtRest()) {
    waited = std::async(std::launch::async, [&] {
      Played played;
      played.lines =
          Idle(pConsole, saved, played.probed, pEntered ? std::nullopt : std::optional<int>(kIdleWithinALevelTicks));
      return played;
    });
  }
  Copy readied(moment);  // the game as the player's next action finds it
  AddLook(block, readied.Game());
  if (CanAct(readied.Game())) {
    Aims aims = AimsIn(readied.Game());
    PassWithoutAction(readied, aims, pSurveys, probed);
    ProbeAll(moment, readied, aims, pEntered, waited, pSurveys, block, probed);
  }
  if (waited.valid()) {  // nobody waits where the readied copy cannot act, but what failed meanwhile counts
    Played idle = waited.get();
    for (std::string& failure : idle.probed.failures) probed.failures.push_back(std::move(failure));
  }
  if (!TellBlock(block, pConsole.Stage().CurrentLevel(), when, pSurveys, probed, pEntered)) {
    pSurveys.Unsurvey();
    probed.text.clear();
  }
  return probed;
}

}  // namespace

Probed Probe(Console& pConsole, Surveys& pSurveys, bool pEntered) { return Survey(pConsole, pSurveys, pEntered); }

Probed ProbeWaiting(Console& pConsole, Surveys& pSurveys, bool pEntered) {
  Probed probed;
  if (!pEntered || pConsole.Game().IsOver()) return probed;
  const Surveys::When when = pSurveys.Next(pConsole.Stage().CurrentLevel(), pConsole.Stage().Ticks());
  TellHead(probed, LinesOf(Look(pConsole.Game(), pConsole.Player())).front(), when);
  Block block{fmt::format("{}:{}:", pConsole.Stage().Data().number, pConsole.Stage().CurrentLevel())};
  if (CanAct(pConsole)) {
    const std::string bytes = pConsole.Snapshot();
    if (const auto earlier = pSurveys.Earlier(pConsole, bytes, when)) {
      pSurveys.NoteTold(pConsole.Stage().CurrentLevel(), when);
      Tell(probed, fmt::format("the same game as at tick {}, so it is not probed again", Surveys::Named(*earlier)));
      return probed;
    }
    const host::SavedGame saved = host::Decode(bytes);
    const Copy readied({pConsole, saved});
    block.Add(Listed("hints", HintIds(readied.Game().Stage())));
    block.Add(DueLine(readied.Game().Stage()));
    if (CanAct(readied.Game())) block.Add("idle", Idle(pConsole, saved, probed));
  } else {
    block.Add(Listed("hints", HintIds(pConsole.Stage())));
    block.Add(DueLine(pConsole.Stage()));
  }
  TellBlock(block, pConsole.Stage().CurrentLevel(), when, pSurveys, probed, pEntered);
  return probed;
}

}  // namespace qv::console
