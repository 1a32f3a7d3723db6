#pragma once

#include <span>
#include <string_view>

#include "platform/behaviour_registry.h"
#include "platform/data_store.h"
#include "platform/log.h"

namespace qv {

// All that an engine is handed of the behaviours: their definitions, for its DataStore to list, and the step that runs
// them.
struct Catalogue {
  struct Entry {
    std::string_view id;
    Definition definition;
  };

  std::span<const Entry> entries;  // in load order

  // Runs once, before any callback. A definition that is missing or fails stops it with a FailedInvariant.
  void (*StartUp)(DataStore& pStore, Log& pLog, BehaviourRegistry& pRegistry);
};

}  // namespace qv
