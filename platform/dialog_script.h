#pragma once

#include <string>
#include <vector>

namespace qv {

// A conversation that a behaviour builds. When an option is chosen, all its actions run in order, then the panel closes
// if one of them asked for that, and then the owner is called.
struct DialogScript {
  struct Action {
    enum class Kind {
      kSetOwnerFlagNow,  // sets the owner's boolean of that name
      kCallOwnerLater,   // calls the owner's operation of that name
      kExit,             // closes the dialog
    };
    Kind kind;
    std::string argument;
  };
  struct Option {
    std::string id;
    std::string text;
    std::vector<Action> actions;
  };

  std::string prompt;
  std::vector<Option> options;
};

}  // namespace qv
