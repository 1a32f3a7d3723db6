#pragma once

#include "platform/behaviour_registry.h"
#include "platform/data_store.h"
#include "platform/log.h"

namespace qv {

// Runs the definition of every id that the store lists, in its order.
void StartUp(DataStore& pStore, Log& pLog, BehaviourRegistry& pRegistry);

// The definitions `common` and `globals`, which come before all behaviours.
void DefineCommon(BehaviourRegistry& pRegistry, const DataStore& pStore);
void DefineGlobals(BehaviourRegistry& pRegistry, const DataStore& pStore);

// The definition of a behaviour: a new table under the current id, which `Define` fills.
template <void (*Define)(BehaviourTable&)>
void DefineBehaviour(BehaviourRegistry& pRegistry, const DataStore&) {
  Define(pRegistry.CreateTable());
}

}  // namespace qv
