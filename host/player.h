#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/game.h"

namespace qv::host {

// What a player can do in a game. An action that the player does not have at the moment throws an Error that says why,
// and changes nothing.
class Player {
 public:
  explicit Player(Game& pGame) : game_(pGame) {}

  // Called after each tick that passes, before anything else happens, so that a test can look at the game between the
  // ticks of a command.
  std::function<void()> afterTick;

  void Wait();
  // Lets a tick pass if none has since the last action. It must come before each action, and before its objects are
  // picked.
  void GetReady();

  // Whether the pointer could reach the polygon, were no panel open.
  bool CanReach(const LiveObject& pLive, int pPolygon) const {
    return game_.CurrentStage().WhyOutOfReach(pLive, pPolygon).empty();
  }

  // With whatever is on the pointer. False when nothing took the click.
  bool Click(LiveObject& pLive, int pPolygon);
  // The polygon whose object took the last click, which may lie beneath the one clicked; nowhere when none did.
  Spot Taker() const { return taker_; }
  void Hover(LiveObject& pLive, int pPolygon);
  void MoveAway();
  void LetGo();
  void SetBarOpen(bool pOpen);
  void CloseView(LiveObject& pLive);
  void Reach(std::string_view pOutcome);

  std::string Save();
  void Load(std::string_view pBytes);
  void Load(SavedGame pSaved);

 private:
  void RequirePlay() const;
  void RequireScene() const;
  std::vector<Spot> Aim(const LiveObject& pLive, int pPolygon);
  void CallOwner(int pOwnerId, std::string_view pOperation);
  void EndAction();

  Game& game_;
  bool ready_ = true;
  Spot taker_;
};

}  // namespace qv::host
