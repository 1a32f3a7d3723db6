/*
 * Keeps the behaviours' tables in a map by id, and copies all their working variables out and back
 * in as one snapshot. CreateTable files the new table under currentId, so that must be set
 * beforehand.
 */
#include "platform/behaviour_registry.h"

#include "platform/invariant.h"

namespace qv {

BehaviourTable& BehaviourRegistry::CreateTable() {
  const auto [entry, isNew] = tables_.try_emplace(currentId, libraryWorking);
  if (!isNew) FailInvariant("the behaviour " + currentId + " is defined twice");
  return entry->second;
}

BehaviourTable* BehaviourRegistry::Find(std::string_view pId) {
  const auto entry = tables_.find(pId);
  return entry == tables_.end() ? nullptr : &entry->second;
}

WorkingValues BehaviourRegistry::Working() const {
  WorkingValues values{.library = libraryWorking};
  for (const auto& [id, table] : tables_) {
    if (!table.working.IsEmpty()) values.behaviours.emplace(id, table.working);
  }
  return values;
}

void BehaviourRegistry::SetWorking(const WorkingValues& pValues) {
  libraryWorking = pValues.library;
  for (auto& [id, table] : tables_) {
    const auto entry = pValues.behaviours.find(id);
    // A behaviour without an entry in the snapshot had no variables then, so its present ones are
    // emptied rather than kept.
    table.working = entry != pValues.behaviours.end() ? entry->second : WorkingVariables{};
  }
}

}  // namespace qv
