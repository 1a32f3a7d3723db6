#pragma once

#include <optional>
#include <string_view>

#include "platform/achievement_service.h"
#include "platform/audio_player.h"
#include "platform/canvas.h"
#include "platform/custom_data.h"
#include "platform/data_store.h"
#include "platform/geometry.h"
#include "platform/log.h"
#include "platform/service.h"

namespace qv {

// What lasts for the whole run of the game.
class GameContext : public Service {
 public:
  virtual AudioPlayer& Audio() = 0;
  virtual AchievementService& Achievements() = 0;
  virtual const DataStore& Store() const = 0;
  virtual Log& Logger() = 0;

  // The player's profile: behaviours read the boolean "ShowHints" and write the string "CurrentCutSceneId".
  virtual CustomData& Profile() = 0;

  // Nothing for an id that names no image.
  virtual std::optional<CellImage> FindImage(std::string_view pImageId) const = 0;
  virtual double FontAscent(std::string_view pFontId) const = 0;

  virtual Vec2 ScreenSize() const = 0;
  // The factors, across and down, by which images are resized for this screen.
  virtual Vec2 ResizeRatios() const = 0;
  virtual bool IsTabletBuild() const = 0;
  // Behaviours only tell "phone" apart.
  virtual std::string_view DeviceType() const = 0;

  // Uniform, with both ends included.
  virtual int Random(int pLeast, int pMost) = 0;

  // Asks the player to rate the game.
  virtual void PromptForRating() = 0;
};

}  // namespace qv
