#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/cover_index.h"
#include "host/live_object.h"

namespace qv::host {

// The stage's objects in play. One that is done is found no more, but stays in the lists until they are refreshed.
class Roster {
 public:
  // In the order in which they came into play.
  const std::vector<std::unique_ptr<LiveObject>>& All() const { return all_; }
  // The shown level's objects and then the carried ones. Only Refresh() changes it, so callbacks can run over it.
  const std::vector<LiveObject*>& Present() const { return present_; }
  // Of the present objects, and so it too changes only in Refresh().
  const CoverIndex& Covers() const { return covers_; }

  int ShownLevel() const { return shownLevel_; }
  bool IsPresent(const LiveObject& pLive) const {
    return pLive.level == shownLevel_ || pLive.level == LiveObject::kCarried;
  }

  std::span<LiveObject* const> Named(std::string_view pName) const;

  // Null when there is none. Of several with the name, the oldest that is present, or else the oldest.
  LiveObject* Find(std::string_view pName) const;
  LiveObject* Find(int pId) const;

  LiveObject& Add(std::unique_ptr<LiveObject> pLive);
  void Show(int pLevel);

  // Whether objects have come or the shown level has changed since the last refresh.
  bool HasChanged() const { return changed_; }
  // Whether that, or a present object is done.
  bool NeedsRefresh() const;
  // Destroys the objects that are done.
  void Refresh();

 private:
  std::vector<std::unique_ptr<LiveObject>> all_;
  std::vector<LiveObject*> present_;
  CoverIndex covers_;
  struct Namesakes {
    std::vector<LiveObject*> objects;
    std::uint64_t refreshed = 0;  // the refresh in which those that were done last left the list
  };

  std::unordered_map<std::string_view, Namesakes> byName_;
  std::uint64_t refreshes_ = 0;
  int shownLevel_ = 0;
  bool changed_ = false;
};

}  // namespace qv::host
