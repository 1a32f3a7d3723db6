#include "host/spot.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace qv::host {
namespace {

struct Layer {
  const LiveObject* live;
  int polygon;
};

bool Covers(const Layer& pUpper, const Layer& pLower) {
  const std::vector<Cover>& covers = pUpper.live->source.covers;
  return std::any_of(covers.begin(), covers.end(), [&](const Cover& pCover) {
    return pCover.object == pLower.live->obj.name && pCover.polygon.value_or(pUpper.polygon) == pUpper.polygon &&
           pCover.objectPolygon.value_or(pLower.polygon) == pLower.polygon;
  });
}

// The first active polygon that passes the test, of an object that has no layer yet.
template <class Test>
std::optional<Layer> FindLayer(const Roster& pRoster, const std::vector<Layer>& pLayers, Test pTest) {
  for (const LiveObject* live : pRoster.Present()) {
    if (std::any_of(pLayers.begin(), pLayers.end(), [&](const Layer& pOld) { return pOld.live == live; })) continue;
    for (int polygon = 0; polygon < live->obj.polygons.Count(); ++polygon) {
      if (live->obj.polygons.IsActive(polygon) && pTest(Layer{live, polygon})) return Layer{live, polygon};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Spot> SpotsAt(const Roster& pRoster, const LiveObject& pTarget, int pPolygon) {
  std::vector<Layer> layers = {{&pTarget, pPolygon}};

  const auto isAbove = [&](const Layer& pNew) {
    return std::any_of(layers.begin(), layers.end(), [&](const Layer& pOld) { return Covers(pNew, pOld); });
  };
  while (const auto layer = FindLayer(pRoster, layers, isAbove)) layers.insert(layers.begin(), *layer);
  std::stable_sort(layers.begin(), layers.end() - 1,
                   [](const Layer& pA, const Layer& pB) { return pA.live->obj.depth > pB.live->obj.depth; });

  const auto isBeneath = [&](const Layer& pNew) { return Covers(layers.back(), pNew); };
  while (const auto layer = FindLayer(pRoster, layers, isBeneath)) layers.push_back(*layer);

  std::vector<Spot> spots;
  spots.reserve(layers.size());
  for (const auto& [live, polygon] : layers) spots.push_back({live->obj.id, polygon});
  return spots;
}

}  // namespace qv::host
