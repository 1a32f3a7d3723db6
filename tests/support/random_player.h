#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace qv {

// Does whatever a player could. Now and then it takes the walkthrough's next step, without its waits, so that it also
// gets somewhere.
class RandomPlayer {
 public:
  RandomPlayer(console::Console& pConsole, std::span<const std::string> pRoute, std::mt19937& pRandom)
      : console_(pConsole), route_(pRoute), random_(pRandom) {}

  // A command that can be done now.
  std::string Choose();
  // As the console would, but its save stays in memory.
  void Do(const std::string& pCommand);

 private:
  bool Chance(int pPercent) { return Between(1, 100) <= pPercent; }
  int Between(int pLeast, int pMost) { return pLeast + static_cast<int>(random_() % (pMost - pLeast + 1)); }
  std::string AnyOf(const std::vector<std::string>& pChoices) { return pChoices[random_() % pChoices.size()]; }

  std::string ChooseWait();
  std::optional<std::string> ChooseAction();
  std::optional<std::string> FollowRoute();
  std::optional<std::string> AnySpot(bool pCarried);
  std::optional<std::string> AnyCloseButton();
  std::string ClickOn(std::string_view pSpot) const;

  console::Console& console_;
  std::span<const std::string> route_;
  std::mt19937& random_;
  std::string saved_;
  bool tickDone_ = false;  // the "wait 1" that was chosen has already passed
};

}  // namespace qv
