/*
 * Builds lookup tables over the present objects and their covers, which the other methods only
 * read. The tables hold views of names and pointers to covers, not copies, so the objects must
 * stay as they are until the next Rebuild.
 */
#include "host/cover_index.h"

#include <algorithm>

namespace qv::host {
namespace {

bool IsBefore(const CoverIndex::Entry& pA, const CoverIndex::Entry& pB) { return pA.objectPolygon < pB.objectPolygon; }

}  // namespace

void CoverIndex::Rebuild(std::span<LiveObject* const> pPresent) {
  named_.clear();
  numberOf_.clear();
  covering_.clear();
  numbers_.clear();
  firstCovered_.clear();
  coveredBy_.clear();
  for (std::size_t index = 0; index < pPresent.size(); ++index) {
    const LiveObject& live = *pPresent[index];
    const int upper = static_cast<int>(index);
    named_[live.obj.name].push_back(upper);
    firstCovered_.push_back(coveredBy_.size());
    for (const Cover& cover : live.source.covers) {
      const int number = numberOf_.try_emplace(cover.object, CoveredNames()).first->second;
      // A new name gets the current size as its number, so equality means that its list has yet to
      // be added.
      if (number == CoveredNames()) covering_.emplace_back();
      covering_[number].push_back({cover.objectPolygon.value_or(kAllPolygons), upper, &cover});
      coveredBy_.push_back(number);
    }
  }
  // Objects with 2, 0 and 1 covers give 0, 2, 2, 3, so the last object has an end too.
  firstCovered_.push_back(coveredBy_.size());
  // Stable, so that entries of one polygon stay in the order of their objects.
  for (std::vector<Entry>& entries : covering_) std::stable_sort(entries.begin(), entries.end(), IsBefore);
  // Needs a loop of its own, since a later object's cover may name an earlier object.
  for (const LiveObject* live : pPresent) numbers_.push_back(NumberOf(live->obj.name));
}

std::span<const int> CoverIndex::Named(std::string_view pName) const {
  const auto named = named_.find(pName);
  if (named == named_.end()) return {};
  return named->second;
}

int CoverIndex::NumberOf(std::string_view pName) const {
  const auto number = numberOf_.find(pName);
  return number != numberOf_.end() ? number->second : kUncovered;
}

std::span<const int> CoverIndex::CoveredBy(int pObject) const {
  return std::span(coveredBy_).subspan(firstCovered_[pObject], firstCovered_[pObject + 1] - firstCovered_[pObject]);
}

// The number must be one of a covered name, not kUncovered. Covers of all polygons are found only
// by asking for kAllPolygons.
std::span<const CoverIndex::Entry> CoverIndex::Covering(int pNumber, int pObjectPolygon) const {
  const std::vector<Entry>& entries = covering_[pNumber];
  const auto [first, last] =
      std::equal_range(entries.begin(), entries.end(), Entry{pObjectPolygon, 0, nullptr}, IsBefore);
  return {first, last};
}

}  // namespace qv::host
