#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/behaviour_table.h"
#include "platform/working_variables.h"

namespace qv {

// All the working variables of a registry: the common library's, and those of each behaviour that has any.
struct WorkingValues {
  WorkingVariables library;
  std::map<std::string, WorkingVariables, std::less<>> behaviours;

  friend bool operator==(const WorkingValues&, const WorkingValues&) = default;
};

// The behaviours of one run of the game, by id. The engine owns it, start-up fills it, and it holds every working
// variable, so a new registry is a fresh start.
class BehaviourRegistry {
 public:
  BehaviourRegistry() = default;
  BehaviourRegistry(const BehaviourRegistry&) = delete;
  BehaviourRegistry& operator=(const BehaviourRegistry&) = delete;

  std::string currentId;  // whose definition start-up is running
  WorkingVariables libraryWorking;

  // An empty table under the current id.
  BehaviourTable& CreateTable();

  // Null for an unknown id. A table stays where it is for as long as the registry lives.
  BehaviourTable* Find(std::string_view pId);

  WorkingValues Working() const;
  // Those of another run of the game, in place of all these. No callback may be running.
  void SetWorking(const WorkingValues& pValues);

 private:
  std::map<std::string, BehaviourTable, std::less<>> tables_;
};

}  // namespace qv
