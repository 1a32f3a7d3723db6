#include "host/spot.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <span>
#include <string_view>
#include <utility>

namespace qv::host {
namespace {

struct Layer {
  const LiveObject* live;
  int polygon;
  int depth = 0;                        // kept here, so that sorting them need not visit each object again and again
  int number = CoverIndex::kUncovered;  // of its name, in the index
};

// The object's first active polygon, or else the one given if it is active.
std::optional<int> ActivePolygon(const LiveObject& pLive, std::optional<int> pOnly) {
  const Polygons& polygons = pLive.obj.polygons;
  if (pOnly) return polygons.IsActive(*pOnly) ? pOnly : std::nullopt;
  const int first = polygons.FirstActive();
  return first >= 0 ? std::optional(first) : std::nullopt;
}

std::optional<int> Least(std::optional<int> pA, std::optional<int> pB) {
  if (!pA || !pB) return pA ? pA : pB;
  return std::min(*pA, *pB);
}

// Finds the layers that a scan of the present objects would, one at a time: the first object that has no layer yet and
// has an active polygon that passes, and its first such polygon. The index leads it straight to those that may pass, so
// that each object and each cover is looked at a few times at most.
class Search {
 public:
  Search(const Roster& pRoster, const LiveObject& pTarget)
      : present_(pRoster.Present()),
        index_(pRoster.Covers()),
        target_(pTarget),
        taken_(present_.size()),
        layersOfName_(index_.CoveredNames()) {}

  // The active polygons that cover the target's and those that cover them in turn, the greatest depth first, and then
  // the target.
  std::vector<Layer> Above(int pPolygon) {
    std::vector<Layer> layers;
    aimed_ = {&target_, pPolygon, 0, index_.NumberOf(target_.obj.name)};
    Reach(aimed_);
    while (!waiting_.empty()) {
      const int upper = waiting_.top();
      waiting_.pop();
      const LiveObject& live = *present_[upper];
      // Its first polygon over any layer found so far, which may be another than the one that brought it.
      const std::vector<Cover>& covers = live.source.covers;
      const std::span<const int> covered = index_.CoveredBy(upper);
      std::optional<int> polygon;
      for (std::size_t index = 0; index < covers.size(); ++index) {
        if (LiesOverALayer(covered[index], covers[index])) {
          polygon = Least(polygon, ActivePolygon(live, covers[index].polygon));
        }
      }
      layers.push_back({&live, polygon.value(), live.obj.depth, index_.NumberOf(upper)});
      Reach(layers.back());
    }
    // Each was found above those before it.
    std::reverse(layers.begin(), layers.end());
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& pA, const Layer& pB) { return pA.depth > pB.depth; });
    layers.push_back({&target_, pPolygon});
    return layers;
  }

  // The first active polygon that the lowest layer covers, and so on down.
  void AddBeneath(std::vector<Layer>& pLayers) {
    for (;;) {
      const Layer bottom = pLayers.back();
      const auto isOwn = [&](const Cover& pCover) { return pCover.polygon.value_or(bottom.polygon) == bottom.polygon; };
      std::optional<int> next;
      for (const Cover& cover : bottom.live->source.covers) {
        if (isOwn(cover)) next = Least(next, FirstFreeBeneath(cover));
      }
      if (!next) return;

      const LiveObject& live = *present_[*next];
      std::optional<int> polygon;
      for (const Cover& cover : bottom.live->source.covers) {
        if (isOwn(cover) && cover.object == live.obj.name) {
          polygon = Least(polygon, ActivePolygon(live, cover.objectPolygon));
        }
      }
      taken_[*next] = true;
      pLayers.push_back({&live, polygon.value()});
    }
  }

 private:
  // The polygons of the layers of one name.
  struct OfName {
    bool any = false;
    std::bitset<kMostPolygons> each;
  };

  bool IsFree(int pIndex) const { return !taken_[pIndex] && present_[pIndex] != &target_; }

  // The cover and the number of the name that it names.
  bool LiesOverALayer(int pNumber, const Cover& pCover) const {
    const OfName& named = layersOfName_[pNumber];
    if (!pCover.objectPolygon) return named.any;
    const int polygon = *pCover.objectPolygon;
    if (polygon >= 0 && polygon < kMostPolygons) return named.each[polygon];
    // Only the target's can lie beyond, where a save has put the pointer.
    return pNumber == aimed_.number && polygon == aimed_.polygon;
  }

  // Queues the objects that now lie over a layer. Each cover is offered once: for the first layer of its name, or for
  // the first of its name on its polygon.
  void Reach(const Layer& pLayer) {
    if (pLayer.number == CoverIndex::kUncovered) return;
    OfName& named = layersOfName_[pLayer.number];
    if (!std::exchange(named.any, true)) Offer(index_.Covering(pLayer.number, CoverIndex::kAllPolygons));
    if (pLayer.polygon >= 0 && pLayer.polygon < kMostPolygons) {
      if (named.each[pLayer.polygon]) return;
      named.each.set(pLayer.polygon);
    }
    Offer(index_.Covering(pLayer.number, pLayer.polygon));
  }

  void Offer(std::span<const CoverIndex::Entry> pEntries) {
    for (const CoverIndex::Entry& entry : pEntries) {
      if (!IsFree(entry.upper) || !ActivePolygon(*present_[entry.upper], entry.cover->polygon)) continue;
      taken_[entry.upper] = true;
      waiting_.push(entry.upper);
    }
  }

  // The first object that the cover names, with no layer yet and an active polygon that it covers. What is passed
  // over stays so, and so each name and polygon is scanned once.
  std::optional<int> FirstFreeBeneath(const Cover& pCover) {
    const std::span<const int> named = index_.Named(pCover.object);
    const std::optional<int> only = pCover.objectPolygon;
    std::size_t& next = scanned_[{pCover.object, only.value_or(CoverIndex::kAllPolygons)}];
    while (next < named.size() && !(IsFree(named[next]) && ActivePolygon(*present_[named[next]], only))) ++next;
    return next < named.size() ? std::optional(named[next]) : std::nullopt;
  }

  const std::vector<LiveObject*>& present_;
  const CoverIndex& index_;
  const LiveObject& target_;
  Layer aimed_{&target_, 0};
  // Those that have a layer or are about to get one.
  std::vector<bool> taken_;
  // Lie over a layer, the first present first.
  std::priority_queue<int, std::vector<int>, std::greater<>> waiting_;
  // By the number of the name.
  std::vector<OfName> layersOfName_;
  // How many of the objects of the name FirstFreeBeneath() has passed over, for each polygon that a cover names.
  std::map<std::pair<std::string_view, int>, std::size_t> scanned_;
};

}  // namespace

std::vector<Spot> SpotsAt(const Roster& pRoster, const LiveObject& pTarget, int pPolygon) {
  // Most objects neither cover another nor are covered.
  if (pTarget.source.covers.empty() && pRoster.Covers().NumberOf(pTarget.obj.name) == CoverIndex::kUncovered) {
    return {{pTarget.obj.id, pPolygon}};
  }
  Search search(pRoster, pTarget);
  std::vector<Layer> layers = search.Above(pPolygon);
  search.AddBeneath(layers);

  std::vector<Spot> spots;
  spots.reserve(layers.size());
  for (const Layer& layer : layers) spots.push_back({layer.live->obj.id, layer.polygon});
  return spots;
}

}  // namespace qv::host
