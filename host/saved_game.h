#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/hint_list.h"
#include "host/marker_list.h"
#include "host/spot.h"
#include "platform/level_object.h"

namespace qv::host {

struct SavedObject {
  int source = 0;  // its index in the stage's data
  int level = 0;
  std::optional<std::int64_t> cycleCount;
  LevelObjectFields fields;
};

struct SavedSlot {
  int id = 0;
  bool occupied = false;
  int ownerId = 0;
};

// All that a save holds. An id of 0 stands for no object.
struct SavedGame {
  int stage = 0;
  int lastObjectId = 0;
  int lastLoopHandle = 0;

  int level = 0;
  int nextLevel = 0;
  std::vector<int> visitedLevels;
  int ticks = 0;
  CustomData flags;
  std::vector<SavedObject> objects;
  std::vector<SavedSlot> slots;
  bool barOpenedByPlayer = false;
  int barTicksShown = 0;
  int heldId = 0;
  Spot pointer;  // where it rests
  std::vector<StoredHint> hints;
  std::vector<StoredMarker> markers;
  bool zoomEnabled = true;
};

std::string Encode(SavedGame pGame);

// Throws an Error for anything but a whole save of this version whose values are all within bounds.
SavedGame Decode(std::string_view pBytes);

}  // namespace qv::host
