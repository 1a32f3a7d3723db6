#pragma once

#include <string>
#include <string_view>

#include "platform/service.h"

namespace qv {

class BehaviourRegistry;
class DataStore;

// What start-up runs for one id.
using Definition = void (*)(BehaviourRegistry& pRegistry, const DataStore& pStore);

class DataStore : public Service {
 public:
  // The ids in load order, one per call, and then "".
  virtual std::string NextBehaviourId() = 0;
  // Null for an id that cannot be loaded.
  virtual Definition DefinitionOf(std::string_view pId) const = 0;

  // The string table: the display text of a text id. It must be loaded before start-up.
  virtual std::string Text(std::string_view pTextId) const = 0;
};

}  // namespace qv
