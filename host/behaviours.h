#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/behaviour_registry.h"
#include "platform/catalogue.h"
#include "platform/data_store.h"
#include "platform/log.h"

namespace qv::host {

// The catalogue as a data store, and the tables that its start-up has made.
class Behaviours final : public DataStore {
 public:
  // Runs start-up.
  Behaviours(Catalogue pCatalogue, Log& pLog);

  // Null for an unknown id. The empty id is that of decoration, which does nothing.
  BehaviourTable* TableOf(std::string_view pId) { return pId.empty() ? &decoration_ : registry_.Find(pId); }
  BehaviourRegistry& Registry() { return registry_; }
  const BehaviourRegistry& Registry() const { return registry_; }

  std::string NextBehaviourId() override;
  Definition DefinitionOf(std::string_view pId) const override;
  // There are no texts, so each id stands for its own.
  std::string Text(std::string_view pTextId) const override { return std::string(pTextId); }

 private:
  Catalogue catalogue_;
  std::size_t listed_ = 0;
  BehaviourRegistry registry_;
  BehaviourTable decoration_{registry_.libraryWorking};
};

// Makes every callback of the table do nothing and take nothing.
void MakeInert(BehaviourTable& pTable);

}  // namespace qv::host
