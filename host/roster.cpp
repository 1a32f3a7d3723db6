/*
 * Keeps every object in one owning list, with raw pointers to them by name and by presence. Add()
 * and Show() only mark the roster as changed. Refresh() then drops what is done and builds the
 * present list and the cover index anew, so pointers to done objects must not be kept across it.
 */
#include "host/roster.h"

#include <algorithm>
#include <utility>

namespace qv::host {

std::span<LiveObject* const> Roster::Named(std::string_view pName) const {
  const auto namesakes = byName_.find(pName);
  if (namesakes == byName_.end()) return {};
  return namesakes->second.objects;
}

LiveObject* Roster::Find(std::string_view pName) const {
  LiveObject* elsewhere = nullptr;
  for (LiveObject* live : Named(pName)) {
    if (live->obj.done) continue;
    if (IsPresent(*live)) return live;
    if (elsewhere == nullptr) elsewhere = live;
  }
  return elsewhere;
}

LiveObject* Roster::Find(int pId) const {
  // The binary search needs ascending ids, so objects must be added in the order of their ids.
  const auto live = std::lower_bound(all_.begin(), all_.end(), pId,
                                     [](const auto& pLive, int pWanted) { return pLive->obj.id < pWanted; });
  return live != all_.end() && (*live)->obj.id == pId && !(*live)->obj.done ? live->get() : nullptr;
}

LiveObject& Roster::Add(std::unique_ptr<LiveObject> pLive) {
  changed_ = true;
  // The key is a view of the source's name, which must outlive the entry, and entries are never
  // erased. The pointer is taken before the move below empties pLive.
  byName_[pLive->source.fields.name].objects.push_back(pLive.get());
  return *all_.emplace_back(std::move(pLive));
}

void Roster::Show(int pLevel) {
  changed_ = true;
  shownLevel_ = pLevel;
}

bool Roster::NeedsRefresh() const {
  return changed_ || std::any_of(present_.begin(), present_.end(), [](const auto* pLive) { return pLive->obj.done; });
}

void Roster::Refresh() {
  // Each list of namesakes is gone through once, however many of them are done.
  ++refreshes_;
  for (const auto& live : all_) {
    if (!live->obj.done) continue;
    Namesakes& namesakes = byName_[live->source.fields.name];
    // The first done object of a name stamps the list and clears it of all its done ones; the
    // others of that name find the stamp and skip it.
    if (std::exchange(namesakes.refreshed, refreshes_) == refreshes_) continue;
    std::erase_if(namesakes.objects, [](const LiveObject* pNamesake) { return pNamesake->obj.done; });
  }
  // This destroys the objects, so it must follow the loop above, which still reads them through
  // the lists of names.
  std::erase_if(all_, [](const auto& pLive) { return pLive->obj.done; });

  present_.clear();
  for (const int level : {shownLevel_, LiveObject::kCarried}) {
    for (const auto& live : all_) {
      if (live->level == level) present_.push_back(live.get());
    }
  }
  covers_.Rebuild(present_);
  changed_ = false;
}

}  // namespace qv::host
