#pragma once

#include <string>
#include <variant>
#include <vector>

namespace qv::host {

// One thing that a player can bring about in a panel.
struct Outcome {
  // A value for a stage flag, or for a key of the panel's owner.
  struct Write {
    enum Place { kFlag, kOwner };

    Place place;
    std::string key;
    std::variant<bool, int> value = true;
  };

  std::string name;  // as the player would say it: "solve", "turn", "choose Action3"
  std::vector<Write> writes = {};
  bool closes = true;
  std::vector<std::string> operations = {};  // of the owner, called last
};

// There are no mini-games: a panel is what can come of it.
struct Panel {
  std::string kind;
  std::string subject = {};  // the id of its text, book or dialog
  int ownerId = 0;
  std::vector<Outcome> outcomes = {};
  int page = 0;  // of a book, whose outcome "turn" lasts until the last one
  int lastPage = 0;

  std::string Title() const { return subject.empty() ? kind : kind + " " + subject; }

  std::vector<std::string> OutcomeNames() const {
    std::vector<std::string> names;
    names.reserve(outcomes.size());
    for (const Outcome& outcome : outcomes) names.push_back(outcome.name);
    return names;
  }
};

}  // namespace qv::host
