#pragma once

#include <algorithm>
#include <cstdint>

namespace qv {

// Some polygon numbers, for the tables that describe an object: Only(0, 2), Range(3, 9), From(2) & ~Only(15).
struct PolygonSet {
  static constexpr int kLastBit = 63;  // stands for that polygon and all above it

  std::uint64_t bits = 0;

  constexpr bool Contains(int pPolyNum) const {
    return pPolyNum >= 0 && ((bits >> std::min(pPolyNum, kLastBit)) & 1) != 0;
  }

  friend constexpr PolygonSet operator~(PolygonSet pSet) { return {~pSet.bits}; }
  friend constexpr PolygonSet operator|(PolygonSet pA, PolygonSet pB) { return {pA.bits | pB.bits}; }
  friend constexpr PolygonSet operator&(PolygonSet pA, PolygonSet pB) { return {pA.bits & pB.bits}; }
};

inline constexpr PolygonSet kNoPolygon{};
inline constexpr PolygonSet kAllPolygons = ~kNoPolygon;

template <class... Numbers>
constexpr PolygonSet Only(Numbers... pPolyNums) {
  return {((std::uint64_t{1} << pPolyNums) | ...)};
}
constexpr PolygonSet From(int pFirst) { return {kAllPolygons.bits << pFirst}; }
constexpr PolygonSet Range(int pFirst, int pLast) { return From(pFirst) & ~From(pLast + 1); }

}  // namespace qv
