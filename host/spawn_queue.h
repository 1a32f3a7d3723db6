/*
 * Holds the objects that wait to spawn, each with an optional position.
 */
#pragma once

#include <deque>
#include <optional>

#include "host/stage_data.h"

namespace qv::host {

struct WaitingSpawn {
  const ObjectData* source;
  std::optional<Vec2> position;
};

using SpawnQueue = std::deque<WaitingSpawn>;

}  // namespace qv::host
