/*
 * Keeps the exit markers of a stage and reports each request made of them, even one that changes
 * nothing. Add() checks a marker against the stage before it updates the matching entry or appends
 * a new one, while Remove() and SetDisplayState() go by the exit's id and may touch several
 * entries.
 */
#include "host/marker_list.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/invariant.h"
#include "platform/level_object.h"

namespace qv::host {
namespace {

bool IsDirection(std::string_view pWord) {
  constexpr std::array<std::string_view, 7> kDirections = {"back", "forward", "zoom", "left", "right", "up", "down"};
  return std::any_of(kDirections.begin(), kDirections.end(), [&](std::string_view pDirection) {
    // Only the given word is lowered, so the table must stay in lower case: "Left" matches,
    // "lefts" does not. The cast is needed because std::tolower is undefined for negative values
    // other than EOF.
    return std::equal(pWord.begin(), pWord.end(), pDirection.begin(), pDirection.end(),
                      [](char pA, char pB) { return std::tolower(static_cast<unsigned char>(pA)) == pB; });
  });
}

}  // namespace

void MarkerList::Add(const LevelObject& pObj, const ExitMarker& pMarker) {
  events_.Report(EventKind::kExit, pMarker.id, "to level {}, {}, {} {}", pMarker.level, pMarker.direction, pObj.name,
                 pMarker.polygon);
  Check(pObj, pMarker);

  // The level where the marker stands, not pMarker.level, which is where it leads.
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
  // The visible flag is not written here, so a marker that was hidden stays hidden when added
  // again; a new one starts visible.
  marker.highlighted = pMarker.highlighted;
}

void MarkerList::Check(const LevelObject& pObj, const ExitMarker& pMarker) const {
  if (!stage_.isWhole) return;
  if (!stage_.levels.contains(pMarker.level)) {
    FailInvariant(
        fmt::format("the exit {} leads to level {}, which stage {} lacks", pMarker.id, pMarker.level, stage_.number));
  }
  if (!IsDirection(pMarker.direction)) {
    FailInvariant(fmt::format("the exit {} points {:?}, which is no direction", pMarker.id, pMarker.direction));
  }
  // With 4 polygons, 0 to 3 are accepted.
  if (pMarker.polygon < 0 || pMarker.polygon >= pObj.polygons.Count()) {
    FailInvariant(fmt::format("the exit {} stands on polygon {} of {}, which has {}", pMarker.id, pMarker.polygon,
                              pObj.name, pObj.polygons.Count()));
  }
}

void MarkerList::Remove(int pLevel, std::string_view pExitId) {
  events_.Report(EventKind::kRequest, "remove exit", "{}, to level {}", pExitId, pLevel);
  // The level compared is the destination, so matching markers go from whichever levels they stand
  // on.
  std::erase_if(entries, [&](const StoredMarker& pOld) { return pOld.id == pExitId && pOld.destination == pLevel; });
}

void MarkerList::SetDisplayState(std::string_view pExitId, std::string_view pState) {
  events_.Report(EventKind::kRequest, "display exit", "{}, {}", pExitId, pState);
  for (StoredMarker& marker : entries) {
    // Any state but exactly "invisible" shows the marker, and the change reaches every marker with
    // this id, on all levels.
    if (marker.id == pExitId) marker.visible = pState != "invisible";
  }
}

}  // namespace qv::host
