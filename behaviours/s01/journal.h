#pragma once

// How other objects reach the journal of spells.

#include "behaviours/common/common.h"

namespace qv::s01 {

namespace op {

// Adds the fact of that number as the last page.
inline constexpr Operation<void(LevelObject&, int)> AddFactsToTheJournal{"AddFactsToTheJournal"};

}  // namespace op

// A fact's flag holds 0 until it is given, then this, and from the journal's next tick on the number of its page. The
// first page is the journal's own, so the two cannot be confused.
inline constexpr int kFactJustGiven = 1;

inline void GiveFact(const LevelObject& pGiver, LevelObject& pJournal) {
  op::AddFactsToTheJournal(pJournal, pGiver.data.Int("BookName"));
  cm::SetGlobalValIndirect(pGiver, "SetFlag", kFactJustGiven);
}

// A hint for the arcane study that sends the player to the journal.
inline void HintAtJournal(const LevelObject& pObj, std::string_view pHintId) {
  pObj.Hints().Add({pHintId, 7, {"sc0_inv_data_keeper", 0}});
}

}  // namespace qv::s01
