#pragma once

namespace qv {

// A point, an offset or a size, in pixels. The y axis points down.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 pA, Vec2 pB) { return {pA.x + pB.x, pA.y + pB.y}; }
  friend constexpr Vec2 operator-(Vec2 pA, Vec2 pB) { return {pA.x - pB.x, pA.y - pB.y}; }
  friend constexpr Vec2 operator*(Vec2 pA, double pFactor) { return {pA.x * pFactor, pA.y * pFactor}; }
  friend constexpr Vec2 operator/(Vec2 pA, double pDivisor) { return {pA.x / pDivisor, pA.y / pDivisor}; }
};

constexpr Vec2 Point(int pX, int pY) { return {static_cast<double>(pX), static_cast<double>(pY)}; }

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qv
