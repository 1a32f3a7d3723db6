#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/live_object.h"

namespace qv::host {

// The present objects by name, and their covers by the name that each covers, so that finding what lies under the
// pointer looks only at the objects that can take part. Objects are given by their index among the present ones, and
// the names that covers name by a number, so that a search compares no names.
class CoverIndex {
 public:
  // Stands for a cover of all of an object's polygons.
  static constexpr int kAllPolygons = -1;
  // The number of a name that no cover names.
  static constexpr int kUncovered = -1;

  struct Entry {
    int objectPolygon;  // the polygon that it lies over, or kAllPolygons
    int upper;          // the object whose cover it is
    const Cover* cover;
  };

  void Rebuild(std::span<LiveObject* const> pPresent);

  // The present objects of the name, in their order.
  std::span<const int> Named(std::string_view pName) const;

  int CoveredNames() const { return static_cast<int>(covering_.size()); }
  int NumberOf(std::string_view pName) const;
  int NumberOf(int pObject) const { return numbers_[pObject]; }
  // The numbers of the names that the object's covers name, in their order.
  std::span<const int> CoveredBy(int pObject) const;
  // The covers that lie over that polygon of the objects of the name, or with kAllPolygons over all their polygons, in
  // the order of the objects whose covers they are.
  std::span<const Entry> Covering(int pNumber, int pObjectPolygon) const;

 private:
  std::unordered_map<std::string_view, std::vector<int>> named_;
  std::unordered_map<std::string_view, int> numberOf_;
  // By number: by polygon, and then by object.
  std::vector<std::vector<Entry>> covering_;
  // By object.
  std::vector<int> numbers_;
  std::vector<std::size_t> firstCovered_;  // and one past the last, into coveredBy_
  std::vector<int> coveredBy_;
};

}  // namespace qv::host
