#include "host/cover_index.h"

#include <algorithm>
#include <cstddef>

namespace qv::host {
namespace {

bool IsBefore(const CoverIndex::Entry& pA, const CoverIndex::Entry& pB) { return pA.objectPolygon < pB.objectPolygon; }

}  // namespace

std::span<const CoverIndex::Entry> CoverIndex::Covered::Over(int pObjectPolygon) const {
  const auto [first, last] =
      std::equal_range(entries.begin(), entries.end(), Entry{pObjectPolygon, 0, nullptr}, IsBefore);
  return {first, last};
}

void CoverIndex::Rebuild(std::span<LiveObject* const> pPresent) {
  named_.clear();
  covered_.clear();
  for (std::size_t index = 0; index < pPresent.size(); ++index) {
    const LiveObject& live = *pPresent[index];
    const int upper = static_cast<int>(index);
    named_[live.obj.name].push_back(upper);
    for (const Cover& cover : live.source.covers) {
      Covered& covered = covered_.try_emplace(cover.object, Covered{CoveredNames(), {}}).first->second;
      covered.entries.push_back({cover.objectPolygon.value_or(kAllPolygons), upper, &cover});
    }
  }
  for (auto& [name, covered] : covered_) std::stable_sort(covered.entries.begin(), covered.entries.end(), IsBefore);
}

std::span<const int> CoverIndex::Named(std::string_view pName) const {
  const auto named = named_.find(pName);
  if (named == named_.end()) return {};
  return named->second;
}

const CoverIndex::Covered* CoverIndex::Find(std::string_view pName) const {
  const auto covered = covered_.find(pName);
  return covered != covered_.end() ? &covered->second : nullptr;
}

}  // namespace qv::host
