#pragma once

#include "behaviours/common/common.h"

namespace qv::s03::op {

// Offered by the fact journal, and found on the table of its second argument: (giver, journal, page number).
inline constexpr Operation<void(LevelObject&, LevelObject&, int)> AddFactsToTheJournal{"AddFactsToTheJournal"};

}  // namespace qv::s03::op
