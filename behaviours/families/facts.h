#pragma once

// Facts that the player gathers in a carried journal. A giver is a spawner that adds a page to the journal and brings a
// token into play, which flies into the journal's slot and fades there. Both name the journal under "OriginalObject".

#include "behaviours/common/common.h"

namespace qv::facts {

// A giver calls this before it spawns or changes anything, so that no fact is lost. While the journal is not in play it
// tells the player to come back later and gives null.
[[nodiscard]] LevelObject* JournalOrMaybeLater(const LevelObject& pGiver);

// The whole definition of a token. A spent one stays in play, unseen and without a polygon.
void SetupToken(BehaviourTable& pTable);

}  // namespace qv::facts
