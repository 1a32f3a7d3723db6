#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/event.h"
#include "host/stage_data.h"
#include "platform/exit_markers.h"

namespace qv::host {

struct StoredMarker {
  std::string id;
  int destination = 0;
  std::string direction;
  std::string object;
  int polygon = 0;
  int level = 0;  // where it stands
  bool highlighted = false;
  bool visible = true;

  bool operator==(const StoredMarker&) const = default;
};

// A marker that leads to a level that the stage lacks, points no known way or stands on a polygon that its object lacks
// is a failed invariant.
class MarkerList final : public ExitMarkers {
 public:
  MarkerList(const StageData& pStage, EventSink& pEvents) : stage_(pStage), events_(pEvents) {}

  std::vector<StoredMarker> entries;  // the oldest first

  // Takes the place of a marker with the same id on the same polygon.
  void Add(const LevelObject& pObj, const ExitMarker& pMarker) override;
  void Remove(int pLevel, std::string_view pExitId) override;
  void SetDisplayState(std::string_view pExitId, std::string_view pState) override;

 private:
  void Check(const LevelObject& pObj, const ExitMarker& pMarker) const;

  const StageData& stage_;
  EventSink& events_;
};

}  // namespace qv::host
