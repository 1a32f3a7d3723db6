/*
 * Keeps the hints that behaviours add until they are retired, and works out which steps the
 * objects in play still call for. Add() ignores a hint equal to the one stored under its id; any
 * other is reported, checked against the stage and then stored. Due() does not use the stored
 * hints at all: it reads the objects' custom data and the slot bar afresh on each call.
 */
#include "host/hint_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/invariant.h"
#include "platform/key.h"

namespace qv::host {
namespace {

bool IsSame(const StoredHint::Target& pStored, const HintTarget& pTarget) {
  return pStored.object == pTarget.object && pStored.polygon == pTarget.polygon;
}

StoredHint::Target Stored(const HintTarget& pTarget) { return {std::string(pTarget.object), pTarget.polygon}; }

// An empty name is no target, whatever its polygon.
void CheckTarget(const StageData& pStage, std::string_view pHintId, const HintTarget& pTarget) {
  if (pTarget.object.empty()) return;
  // A negative count stands for an object unknown to the stage, which is told apart from a polygon
  // out of range.
  const int polygons = pStage.MostPolygons(pTarget.object);
  if (polygons < 0) {
    FailInvariant(fmt::format("the hint {} points at {:?}, which the stage neither places nor can spawn", pHintId,
                              pTarget.object));
  }
  // Polygons count from 0, so an object with 3 of them accepts 0 to 2, and one with none accepts
  // no polygon.
  if (pTarget.polygon < 0 || pTarget.polygon >= polygons) {
    FailInvariant(fmt::format("the hint {} points at polygon {} of {}, which has {}", pHintId, pTarget.polygon,
                              pTarget.object, polygons));
  }
}

// The carried object that an object takes under a key, and the boolean that says whether its use is not due.
struct UseKeys {
  std::string item;
  std::string notDue;
};

constexpr int kMostKeyObjects = 20;

std::array<UseKeys, kMostKeyObjects + 1> MakeUseKeys() {
  std::array<UseKeys, kMostKeyObjects + 1> keys;
  // Entry 0 is the key without a number, which is why the array has one more entry than
  // kMostKeyObjects.
  keys[0] = {"KeyObject", "KeyObjectHintShown"};
  for (int number = 1; number <= kMostKeyObjects; ++number) {
    // The number stands inside the flag's name, not at its end: entry 4 has the flag
    // KeyObject4HintShown.
    keys[number] = {Numbered("KeyObject", number), fmt::format("KeyObject{}HintShown", number)};
  }
  return keys;
}

// The keys under which an object names what a player takes from it.
constexpr std::array<std::string_view, 7> kContentKeys = {
    "SpawnObject", "SpawnObject1", "SpawnObject2", "SpawnObject3", "SpawnObject4", "SpawnObject5", "SpawnObject6"};

std::string_view ContentOf(const CustomData& pData) {
  // The first key with a text wins, so an object that names several contents still yields a single
  // take.
  for (const std::string_view key : kContentKeys) {
    if (!pData.String(key).empty()) return pData.String(key);
  }
  return {};
}

}  // namespace

// The steps borrow their objects and item names, so use them before the roster or the custom data
// changes.
std::vector<DueStep> HintList::Due(const Roster& pObjects, const SlotBar& pBar) const {
  const std::array<UseKeys, kMostKeyObjects + 1> useKeys = MakeUseKeys();
  std::vector<DueStep> due;
  for (const auto& live : pObjects.All()) {
    if (live->obj.done) continue;
    const CustomData& data = live->obj.data;
    for (const UseKeys& keys : useKeys) {
      const std::string& item = data.String(keys.item);
      // A use is due only while the item is in the bar and its flag is not set. One object can
      // yield several uses, one for each key that passes.
      if (!item.empty() && pBar.HasSlotOf(item) && !data.Bool(keys.notDue)) {
        due.push_back({DueStep::kUse, live.get(), item});
      }
    }
    if (live->obj.IsCarried()) continue;  // what a carried object names is what it becomes or casts
    const std::string_view content = ContentOf(data);
    // The flag's mere presence marks something to take: an object with the flag at false and no
    // content yields a take with an empty item. With the flag at true it yields none, whatever it
    // names.
    if ((!content.empty() || data.HasBool("HintAlreadyShown")) && !data.Bool("HintAlreadyShown")) {
      due.push_back({DueStep::kTake, live.get(), content});
    }
  }
  return due;
}

// The pointer leads into entries, so adding or retiring a hint can invalidate it.
const StoredHint* HintList::Find(std::string_view pHintId) const {
  const auto hint =
      std::find_if(entries.begin(), entries.end(), [&](const StoredHint& pHint) { return pHint.id == pHintId; });
  return hint != entries.end() ? &*hint : nullptr;
}

void HintList::Add(const Hint& pHint) {
  const StoredHint* old = Find(pHint.id);
  if (old != nullptr && old->level == pHint.level && IsSame(old->first, pHint.first) &&
      IsSame(old->second, pHint.second)) {
    return;
  }

  events_.Report(EventKind::kHint, pHint.id, "level {}, '{}' {}, '{}' {}", pHint.level, pHint.first.object,
                 pHint.first.polygon, pHint.second.object, pHint.second.polygon);
  // Comes after the report, so that the event for the hint precedes any failure, and before the
  // entry is written.
  Check(pHint);
  // Turns the const pointer into an index to reach the writable entry. A changed hint thus keeps
  // its place in the order, and only a new id goes to the end.
  StoredHint& hint = old != nullptr ? entries[old - entries.data()] : entries.emplace_back();
  hint = {std::string(pHint.id), pHint.level, Stored(pHint.first), Stored(pHint.second)};
}

void HintList::Check(const Hint& pHint) const {
  if (!stage_.isWhole) return;
  if (!stage_.levels.contains(pHint.level)) {
    FailInvariant(
        fmt::format("the hint {} is for level {}, which stage {} lacks", pHint.id, pHint.level, stage_.number));
  }
  CheckTarget(stage_, pHint.id, pHint.first);
  CheckTarget(stage_, pHint.id, pHint.second);
}

void HintList::Retire(std::string_view pHintId) {
  // Reports only when something was erased, so retiring the same hint on every tick stays silent.
  if (std::erase_if(entries, [&](const StoredHint& pHint) { return pHint.id == pHintId; }) > 0) {
    events_.Report(EventKind::kHintRetired, pHintId);
  }
}

}  // namespace qv::host
