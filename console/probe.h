#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "platform/behaviour_registry.h"

// What each spot of the shown level answers to a bare click, and to each carried object used on it.
namespace qv::console {

struct Probed {
  std::string text;                   // lines that begin with "? "
  std::vector<std::string> failures;  // failed invariants and errors in the copies, each after what was tried
};

// The games that have been surveyed, so that one met again is not surveyed anew.
class Surveys {
 public:
  // The tick at which a game equal to this one was surveyed, if one was; else this one counts as surveyed from now on.
  // Equal games differ at most in what the passing of time alone changes: the stage's clock and the objects' tick
  // counts.
  std::optional<int> Earlier(const Console& pConsole, std::string_view pBytes);
  // The tick at which a use, which stands with what it depends on, was played, if it was.
  std::optional<int> EarlierUse(std::string_view pUse) const;
  // A use that has been played. One of an item that did not come onto the pointer never was.
  void NoteUse(std::string pUse, int pTick);
  // The tick of an earlier block that told all this, but for its first line, the moment; else this one counts as
  // told from now on.
  std::optional<int> EarlierTelling(std::string_view pTold, int pTick);

 private:
  struct Surveyed {
    std::string save;  // without the clock and the tick counts
    WorkingValues working;
    int tick;
  };
  std::vector<Surveyed> surveyed_;
  std::map<std::string, int, std::less<>> uses_;
  std::map<std::string, int, std::less<>> tellings_;
};

// What `look` says, the states of the level's objects, what a bare click on each polygon that is on brings, and what
// each object in the bar brings when it is used there. Each is played in a copy of the game loaded from one save of
// this moment, which costs the game nothing, so that it goes on as though nothing had been tried, and is told against
// what the same ticks bring without it. Nothing is tried while a panel is open or something is held.
Probed Probe(Console& pConsole, Surveys& pSurveys);

}  // namespace qv::console
