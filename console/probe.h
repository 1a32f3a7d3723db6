#pragma once

#include <string>
#include <vector>

#include "console/console.h"

// What each spot of the shown level answers to a bare click.
namespace qv::console {

struct Probed {
  std::string text;                   // lines that begin with "? "
  std::vector<std::string> failures;  // of invariants, in the copies
};

// What `look` says, the states of the level's objects, and what a bare click on each polygon that is on brings. Each
// click is played in a copy of the game loaded from one save of this moment, which costs the game nothing, so that it
// goes on as though nothing had been tried. Nothing is clicked while a panel is open or something is held.
Probed Probe(Console& pConsole);

}  // namespace qv::console
