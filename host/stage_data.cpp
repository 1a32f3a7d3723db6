#include "host/stage_data.h"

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

}  // namespace qv::host
