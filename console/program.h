#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/game.h"
#include "platform/catalogue.h"

namespace qv::console {

// The command line of qv-play.
struct Arguments {
  std::filesystem::path data;
  std::optional<int> stage = {};
  host::GameOptions game = {};
  bool trace = false;
  bool probe = false;                     // at each entry into a level and each new turn, what its spots answer
  bool probeWaiting = false;              // at each entry into a level, what waiting there brings
  std::vector<std::string> scripts = {};  // "-" is the input; none means the walkthroughs
};

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& errors;
  bool isTerminal = false;  // the input is being typed
};

// All that qv-play does. True when every command could be done and no invariant failed.
bool Play(Catalogue pCatalogue, const Arguments& pArguments, const Streams& pStreams);

}  // namespace qv::console
