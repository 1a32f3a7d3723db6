#include "behaviours/common/start_up.h"

#include <string>

#include "behaviours/common/info.h"
#include "platform/invariant.h"

namespace qv {

void StartUp(DataStore& pStore, Log& pLog, BehaviourRegistry& pRegistry) {
  for (std::string id = pStore.NextBehaviourId(); !id.empty(); id = pStore.NextBehaviourId()) {
    if (id.find("BOOT") != std::string::npos) continue;  // a store may list this very step

    pLog.Write("Executing: " + id + "\n");
    pRegistry.currentId = id;
    const Definition definition = pStore.DefinitionOf(id);
    if (definition == nullptr) FailInvariant("there is no definition of " + id);
    definition(pRegistry, pStore);
  }
  pLog.Write("Start-up complete\n");
}

void DefineCommon(BehaviourRegistry& pRegistry, const DataStore& pStore) { cm::LoadAnswers(pRegistry, pStore); }

// The timing constants are fixed when the library is compiled, so nothing is left to do at start-up.
void DefineGlobals(BehaviourRegistry&, const DataStore&) {}

}  // namespace qv
