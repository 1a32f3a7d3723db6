#pragma once

#include "platform/geometry.h"
#include "platform/service.h"

namespace qv {

// The player's own magnification of the level.
class ViewZoom : public Service {
 public:
  // Whether the player may zoom. It is saved with the game, and a stage change switches it on.
  virtual void SetEnabled(bool pEnabled) = 0;

  virtual void ZoomTo(double pFactor, int pTicks) = 0;
  void ReturnToNormal(int pTicks) { ZoomTo(1, pTicks); }

  // From the screen as it is shown now to the level's coordinates.
  virtual Vec2 Unzoom(Vec2 pPoint) const = 0;
  // Where a point of the level lies on the screen at the normal zoom.
  virtual Vec2 AtNormalZoom(Vec2 pPoint) const = 0;
};

}  // namespace qv
