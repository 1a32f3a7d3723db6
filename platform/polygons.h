#pragma once

#include <cstddef>
#include <vector>

namespace qv {

// Which of an object's click polygons are switched on. Their shapes are the engine's. Switching a polygon that does not
// exist is harmless.
class Polygons {
 public:
  Polygons() = default;
  explicit Polygons(std::size_t pCount, bool pActive = true) : active_(pCount, pActive) {}

  int Count() const { return static_cast<int>(active_.size()); }
  bool IsActive(int pPolyNum) const { return Exists(pPolyNum) && active_[static_cast<std::size_t>(pPolyNum)]; }

  // -1 when all are off.
  int FirstActive() const {
    for (int polygon = 0; polygon < Count(); ++polygon) {
      if (IsActive(polygon)) return polygon;
    }
    return -1;
  }

  void Set(int pPolyNum, bool pActive) {
    if (Exists(pPolyNum)) active_[static_cast<std::size_t>(pPolyNum)] = pActive;
  }
  void Enable(int pPolyNum) { Set(pPolyNum, true); }
  void Disable(int pPolyNum) { Set(pPolyNum, false); }
  void DisableAll() { active_.assign(active_.size(), false); }

  // Switches the polygon off and the one after it on: the usual way from one step of an object to the next.
  void PassOn(int pPolyNum) {
    Disable(pPolyNum);
    Enable(pPolyNum + 1);
  }

 private:
  bool Exists(int pPolyNum) const { return pPolyNum >= 0 && pPolyNum < Count(); }

  std::vector<bool> active_;
};

}  // namespace qv
