#pragma once

#include <string_view>

#include "platform/service.h"

namespace qv {

class LevelObject;

// Shows the player a way to another level. It moves nobody, and may stand on a polygon that is off.
struct ExitMarker {
  int level = 0;  // the destination
  std::string_view id;
  std::string_view direction;  // "back", "forward", "zoom", "left", "right", "up" or "down", in any case
  int polygon = 0;
  bool highlighted = false;
};

// The stage's exit markers, which are saved with the game. Removing or hiding an unknown one is harmless.
class ExitMarkers : public Service {
 public:
  // Objects of different levels may use one exit id.
  virtual void Add(const LevelObject& pObj, const ExitMarker& pMarker) = 0;
  virtual void Remove(int pLevel, std::string_view pExitId) = 0;
  // The state "invisible" hides the marker, whichever level it stands in.
  virtual void SetDisplayState(std::string_view pExitId, std::string_view pState) = 0;
};

}  // namespace qv
