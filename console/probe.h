#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/look.h"
#include "platform/behaviour_registry.h"

// What each spot of the shown level answers to a bare click, and to each carried object used on it.
namespace qv::console {

struct Probed {
  std::string text;                   // lines that begin with "? "
  std::vector<std::string> failures;  // failed invariants and errors in the copies, each after what was tried
};

// What a try brought: what follows the command on its line, as ": not taken", and the lines under it.
struct Answer {
  std::string after;
  Names lines;
  bool operator==(const Answer&) const = default;
};

// What has been surveyed and told in one run, so that a game met again is not surveyed anew and what a level answers
// as it did before is not told again.
class Surveys {
 public:
  // A block is named by its tick and, where several were told of one level at one tick, its number among them.
  using When = std::pair<int, int>;
  static std::string Named(When pWhen);
  // The name of the next block that is told of the level at that tick; and that it has been told.
  When Next(int pLevel, int pTick) const {
    return {pTick, pLevel == lastLevel_ && pTick == lastBlock_.first ? lastBlock_.second + 1 : 1};
  }
  void NoteTold(int pLevel, When pWhen) {
    lastLevel_ = pLevel;
    lastBlock_ = pWhen;
  }

  // The block in which a game equal to this one was surveyed, if one was; else this one counts as surveyed from now on,
  // in the block named. Equal games differ at most in what the passing of time alone changes: the stage's clock and the
  // objects' tick counts.
  std::optional<When> Earlier(const Console& pConsole, std::string_view pBytes, When pWhen);
  // The last game that counted as surveyed does not, since its block was not told.
  void Unsurvey() { surveyed_.pop_back(); }
  // Whether the level's objects and the stage's flags stand as they have at no moment surveyed before; from now on they
  // count as surveyed.
  bool IsNewState(const Console& pConsole);
  // The flags that time alone changed, as seen in a baseline. They are left out of the state.
  void NoteTimedFlags(const CustomData& pBefore, const CustomData& pAfter);

  // The answer of a use played before, which stands with what it depends on: the item's and the spot's state and data,
  // and the stage's flags.
  const Answer* EarlierUse(std::string_view pUse) const;
  void NoteUse(std::string pUse, const Answer& pAnswer);
  // Whether an item, as it stands, has not been used on the level's spots since the level was entered; from now on it
  // has.
  bool IsNewInTheLevel(std::string pItem) { return itemsInTheLevel_.insert(std::move(pItem)).second; }
  // A level has been entered.
  void Enter() { itemsInTheLevel_.clear(); }

  // The block in which the same lines were told last under this key, if they were, and each of the tries that they
  // answer for was told last by them; else they count as told now, in the block named.
  std::optional<When> Retold(const std::string& pKey, const Names& pLines, const Names& pTries, When pWhen);

 private:
  struct Surveyed {
    std::string save;  // without the clock and the tick counts
    WorkingValues working;
    When when;
  };
  struct Told {
    Names lines;
    When when;
  };
  int lastLevel_ = -1;
  When lastBlock_ = {-1, 0};
  std::vector<Surveyed> surveyed_;
  std::set<std::string, std::less<>> states_;
  std::set<std::string, std::less<>> timedFlags_;
  std::map<std::string, Answer, std::less<>> uses_;
  std::set<std::string, std::less<>> itemsInTheLevel_;
  std::map<std::string, Told, std::less<>> told_;
  std::map<std::string, std::string, std::less<>> lastTold_;  // the key under which each try was told last
};

// What `look` says, the states of the level's objects, what a bare click on each spot and each object in the bar
// brings, and what each object in the bar brings when it is used there, on the other objects in the bar too. Each is
// played in a copy of the game loaded from one save of this moment, which costs the game nothing, so that it goes on
// as though nothing had been tried, and is told against what the same ticks bring without it. Nothing is tried while a
// panel is open or something is held. After a level has been entered it always tells a block; otherwise only when the
// level stands as at no moment surveyed before, and then only what it had not told so.
Probed Probe(Console& pConsole, Surveys& pSurveys, bool pEntered = true);
// Only what waiting brings at each entry: the hints, what the hint system is told is due, and what comes of doing
// nothing for a long while, for a mode whose spots answer as the plain one's but whose hints come otherwise.
Probed ProbeWaiting(Console& pConsole, Surveys& pSurveys, bool pEntered = true);

}  // namespace qv::console
