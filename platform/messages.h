#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "platform/service.h"

namespace qv {

// Info messages come in the display modes 0 to 3. How they differ on the screen is the engine's choice.
inline constexpr int kNormalDisplayMode = 0;

// The four options of a help balloon.
struct BalloonStyle {
  bool flipped = false;   // the balloon hangs to the other side of its point
  bool below = false;     // under its point, not over it
  bool inLevel = false;   // the point lies in the level, not on the interface
  bool withArrow = true;  // an arrow marks the point
};

// The texts that lie over the level. All of them are display texts, not ids.
class Messages : public Service {
 public:
  virtual void ShowInfo(std::string_view pText, int pMode, int pTicks) = 0;
  virtual void ShowImportant(std::string_view pText) = 0;

  // Asked for anew on every tick on which it is to be seen.
  virtual void ShowNameLabel(std::string_view pText, Vec2 pPosition, bool pCentred) = 0;

  // There is one balloon at a time: a new one takes the place of the shown one.
  virtual void ShowBalloon(std::string_view pText, Vec2 pPoint, const BalloonStyle& pStyle) = 0;
  virtual void RemoveBalloon() = 0;

  // Where "objectbar", "navbutton", "hintbutton" or a carried object of that name in its slot lies on the screen.
  // Nothing when it is not there.
  virtual std::optional<Rect> InterfaceRect(std::string_view pName) const = 0;
};

}  // namespace qv
