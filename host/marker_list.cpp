#include "host/marker_list.h"

#include <algorithm>

#include "platform/level_object.h"

namespace qv::host {

void MarkerList::Add(const LevelObject& pObj, const ExitMarker& pMarker) {
  events_.Report(EventKind::kExit, pMarker.id, "to level {}, {}, {} {}", pMarker.level, pMarker.direction, pObj.name,
                 pMarker.polygon);

  const int level = pObj.Stage().CurrentLevel();
  const auto old = std::find_if(entries.begin(), entries.end(), [&](const StoredMarker& pOld) {
    return pOld.id == pMarker.id && pOld.level == level && pOld.object == pObj.name && pOld.polygon == pMarker.polygon;
  });
  StoredMarker& marker = old != entries.end() ? *old : entries.emplace_back();
  marker.id = pMarker.id;
  marker.destination = pMarker.level;
  marker.direction = pMarker.direction;
  marker.object = pObj.name;
  marker.polygon = pMarker.polygon;
  marker.level = level;
  marker.highlighted = pMarker.highlighted;
}

void MarkerList::Remove(int pLevel, std::string_view pExitId) {
  events_.Report(EventKind::kRequest, "remove exit", "{}, to level {}", pExitId, pLevel);
  std::erase_if(entries, [&](const StoredMarker& pOld) { return pOld.id == pExitId && pOld.destination == pLevel; });
}

void MarkerList::SetDisplayState(std::string_view pExitId, std::string_view pState) {
  events_.Report(EventKind::kRequest, "display exit", "{}, {}", pExitId, pState);
  for (StoredMarker& marker : entries) {
    if (marker.id == pExitId) marker.visible = pState != "invisible";
  }
}

}  // namespace qv::host
