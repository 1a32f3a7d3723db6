#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/event.h"
#include "host/stage_data.h"
#include "platform/hint_registry.h"

namespace qv::host {

struct StoredHint {
  struct Target {
    std::string object;
    int polygon = -1;

    bool operator==(const Target&) const = default;
  };

  std::string id;
  int level = 0;
  Target first;
  Target second;

  bool operator==(const StoredHint&) const = default;
};

// Some behaviours add or retire a hint on every tick, so only a change is reported. A hint for a level or an object
// that the stage lacks is a failed invariant, since a player would be shown nothing.
class HintList final : public HintRegistry {
 public:
  HintList(const StageData& pStage, EventSink& pEvents) : stage_(pStage), events_(pEvents) {}

  std::vector<StoredHint> entries;  // the oldest first

  const StoredHint* Find(std::string_view pHintId) const;

  void Add(const Hint& pHint) override;
  void Retire(std::string_view pHintId) override;

 private:
  void Check(const Hint& pHint) const;

  const StageData& stage_;
  EventSink& events_;
};

}  // namespace qv::host
