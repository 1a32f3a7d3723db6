#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/event.h"

namespace qv::console {

using Observer = std::function<void(const host::Event&)>;

// What the player has seen and heard. It is no part of the game, so a load leaves it alone.
class Memory final : public host::EventSink {
 public:
  explicit Memory(Observer pObserver) : observer_(std::move(pObserver)) {}

  // The last of each.
  std::string info;
  std::string important;
  std::string balloon;  // "" once it is removed

  std::vector<std::string> failures;
  int levelsEntered = 0;  // a load enters its level too

  // While set, the observer hears nothing; all else is remembered still.
  bool quiet = false;

  // Samples and tracks count since the player's last action; achievements and stage ends for the whole game.
  bool Has(host::EventKind pKind, std::string_view pSubject) const;
  std::vector<std::string> All(host::EventKind pKind) const;
  void BeginAction() { sounds_.clear(); }
  void BeginGame() { feats_.clear(); }

 private:
  using Notes = std::set<std::pair<host::EventKind, std::string>>;

  void Receive(const host::Event& pEvent) override;

  Observer observer_;
  Notes sounds_;
  Notes feats_;
};

}  // namespace qv::console
