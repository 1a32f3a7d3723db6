// How panels open and end. What each kind can end in is in panel_kinds.cpp.

#include "host/panel_stack.h"

#include <algorithm>
#include <utility>

#include "host/error.h"

namespace qv::host {

std::vector<std::string> PanelStack::Reach(std::string_view pOutcome) {
  if (open_.empty()) Fail("no panel is open");
  Panel& panel = open_.back();
  const auto found = std::find_if(panel.outcomes.begin(), panel.outcomes.end(),
                                  [&](const Outcome& pOther) { return pOther.name == pOutcome; });
  if (found == panel.outcomes.end()) {
    Fail("the panel {} has no '{}', only: {}", panel.Title(), pOutcome, fmt::join(panel.OutcomeNames(), ", "));
  }

  // A copy, because ShowPage can erase "turn" from the panel's outcomes and `pop_back` destroys
  // the panel, either of which would leave `found` dangling.
  Outcome outcome = *found;
  for (const Outcome::Write& write : outcome.writes) Apply(write, panel.ownerId);
  if (outcome.name == "turn") ShowPage(panel, panel.page + 1);
  if (outcome.closes) open_.pop_back();
  return std::move(outcome.operations);
}

void PanelStack::Open(Panel pPanel, std::string_view pInputs) {
  // Reported before the move below, since the title is made from the panel.
  events_.Report(EventKind::kPanel, pPanel.Title(), "{}", pInputs);
  open_.push_back(std::move(pPanel));
}

void PanelStack::ShowPage(Panel& pBook, int pPage) {
  pBook.page = pPage;
  Apply({Outcome::Write::kOwner, "MaxPage", pPage}, pBook.ownerId);
  // With `lastPage` 2, pages 0 and 1 keep "turn", and turning to 2 removes it, so a further turn
  // fails in Reach.
  if (pPage >= pBook.lastPage) {
    std::erase_if(pBook.outcomes, [](const Outcome& pOutcome) { return pOutcome.name == "turn"; });
  }
}

void PanelStack::Apply(const Outcome::Write& pWrite, int pOwnerId) {
  CustomData* store = &flags_;
  if (pWrite.place == Outcome::Write::kOwner) {
    // The owner may have left the roster while the panel was open; its writes are then dropped,
    // while flag writes still go through.
    LiveObject* owner = roster_.Find(pOwnerId);
    store = owner != nullptr ? &owner->obj.data : nullptr;
  }
  if (store == nullptr || pWrite.key.empty()) return;
  std::visit([&](auto pValue) { store->Set(pWrite.key, pValue); }, pWrite.value);
}

}  // namespace qv::host
