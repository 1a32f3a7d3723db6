#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/live_object.h"

namespace qv::host {

// The present objects by name, and their covers by the name that each covers, so that finding what lies under the
// pointer looks only at the objects that can take part. Objects are given by their index among the present ones.
class CoverIndex {
 public:
  // Stands for a cover of all of an object's polygons.
  static constexpr int kAllPolygons = -1;

  struct Entry {
    int objectPolygon;  // the polygon that it lies over, or kAllPolygons
    int upper;          // the object whose cover it is
    const Cover* cover;
  };

  // The covers that lie over objects of one name.
  struct Covered {
    int number;                  // counts the names that covers name, from 0
    std::vector<Entry> entries;  // by polygon, and then by object

    // Those that lie over that polygon, or with kAllPolygons over all of them, in the order of their objects.
    std::span<const Entry> Over(int pObjectPolygon) const;
  };

  void Rebuild(std::span<LiveObject* const> pPresent);

  // The present objects of the name, in their order.
  std::span<const int> Named(std::string_view pName) const;
  // Null when no cover names the name.
  const Covered* Find(std::string_view pName) const;
  int CoveredNames() const { return static_cast<int>(covered_.size()); }

 private:
  std::unordered_map<std::string_view, std::vector<int>> named_;
  std::unordered_map<std::string_view, Covered> covered_;
};

}  // namespace qv::host
