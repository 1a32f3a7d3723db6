#include "host/stage_data.h"

#include <algorithm>

namespace qv::host {

const ObjectData* StageData::FindSpawnable(std::string_view pName) const {
  const ObjectData* placed = nullptr;
  for (const ObjectData& object : objects) {
    if (object.fields.name != pName) continue;
    if (!object.level) return &object;
    if (placed == nullptr) placed = &object;
  }
  return placed;
}

int StageData::MostPolygons(std::string_view pName) const {
  int most = -1;
  for (const ObjectData& object : objects) {
    if (object.fields.name == pName) most = std::max(most, object.fields.polygons.Count());
  }
  return most;
}

}  // namespace qv::host
