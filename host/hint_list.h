#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/event.h"
#include "host/roster.h"
#include "host/slot_bar.h"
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

// A step that the objects tell the hint system is still due: a carried object to use on an object, or something to
// take from one.
struct DueStep {
  enum Kind { kUse, kTake };

  Kind kind;
  const LiveObject* object;
  std::string_view item;  // what is used; for a take, the content that the object names, or ""
};

// Some behaviours add or retire a hint on every tick, so only a change is reported. A hint for a level or an object
// that the stage lacks is a failed invariant, since a player would be shown nothing.
class HintList final : public HintRegistry {
 public:
  HintList(const StageData& pStage, EventSink& pEvents) : stage_(pStage), events_(pEvents) {}

  std::vector<StoredHint> entries;  // the oldest first

  const StoredHint* Find(std::string_view pHintId) const;
  // What the objects in play tell of the steps still due, read from their custom data as docs/engine.md says: in the
  // order in which the objects came into play, and for each its uses before what is to be taken from it.
  std::vector<DueStep> Due(const Roster& pObjects, const SlotBar& pBar) const;

  void Add(const Hint& pHint) override;
  void Retire(std::string_view pHintId) override;

 private:
  void Check(const Hint& pHint) const;

  const StageData& stage_;
  EventSink& events_;
};

}  // namespace qv::host
