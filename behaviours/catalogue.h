#pragma once

#include "platform/catalogue.h"

namespace qv {

// The game's behaviours. This is the one entry into the library.
Catalogue BehaviourCatalogue();

}  // namespace qv
