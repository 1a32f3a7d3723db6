#pragma once

#include <string_view>

#include "platform/service.h"

namespace qv {

class LevelObject;

// Behaviours say when a check is due; what it takes to pass is the engine's to judge.
class AchievementService : public Service {
 public:
  virtual void Award(std::string_view pAchievementId, int pPercent) = 0;

  // When the object's puzzle has been solved.
  virtual void CheckGotThemAll(const LevelObject& pObj) = 0;

  // At the end of a stage.
  virtual void CheckNoBrainer() = 0;
  virtual void CheckPuzzleMaster() = 0;

  // At the end of the game.
  virtual void CheckHardcore() = 0;
  virtual void CheckInAHurry() = 0;
  virtual void CheckGameCompletion() = 0;
};

}  // namespace qv
