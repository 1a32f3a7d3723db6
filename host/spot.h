#pragma once

#include <vector>

#include "host/roster.h"

namespace qv::host {

// Where the pointer can be: on a polygon of an object. The default is nowhere.
struct Spot {
  int objectId = 0;
  int polygon = 0;

  bool operator==(const Spot&) const = default;
};

// What a click that is aimed at the polygon meets, from the top down: the active polygons that cover it, the polygon
// itself, and then the first active one that each covers in turn. Through the roster's index of covers, it costs about
// as much as what it finds.
std::vector<Spot> SpotsAt(const Roster& pRoster, const LiveObject& pTarget, int pPolygon);

}  // namespace qv::host
