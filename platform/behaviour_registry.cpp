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

}  // namespace qv
