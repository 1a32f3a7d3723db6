#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "platform/service.h"

namespace qv {

struct Colour {
  int red = 255;
  int green = 255;
  int blue = 255;
  int alpha = 255;

  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// An image that is split into cells of one size, side by side.
struct CellImage {
  std::string_view id;
  Vec2 cellSize;
  int cellCount = 1;

  constexpr Rect CellRect(int pCell) const { return {pCell * cellSize.x, 0, cellSize.x, cellSize.y}; }
};

struct TextStyle {
  std::string_view font;
  Colour colour;
  int wrapWidth = 0;
  int lineSpacing = -1;    // -1: the font's own
  int justification = -1;  // -1: left
};

// What a behaviour draws on in OnDraw. No logic may depend on drawing.
class Canvas : public Service {
 public:
  // Draws the part `pSource` of the image with its top-left corner at the position.
  virtual void DrawImage(const CellImage& pImage, const Rect& pSource, Vec2 pPosition, std::optional<Colour> pTint) = 0;
  // The position is the start of the first line's baseline.
  virtual void DrawWrappedText(std::string_view pText, Vec2 pPosition, const TextStyle& pStyle) = 0;

  void DrawCell(const CellImage& pImage, int pCell, Vec2 pPosition, std::optional<Colour> pTint = std::nullopt) {
    DrawImage(pImage, pImage.CellRect(pCell), pPosition, pTint);
  }
};

}  // namespace qv
