/*
 * Explains in readable lines how a game saved after a load differs from the same game saved
 * without one. Both saves are decoded and then walked part by part: stage, flags, objects, bar
 * slots, hints and exit markers. Objects are matched by id, slots by position, and hints and
 * markers by id and occurrence, so one missing entry does not make all later ones look different.
 * Values are turned into text by a family of overloads, and each difference adds one line to a
 * shared list, which is the result.
 */
#include "tests/support/save_difference.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "host/saved_game.h"

namespace qv {
namespace {

using host::SavedGame;
using host::SavedObject;

// These overloads give the text for a message, and for some types that text is also what gets
// compared. A string literal passed here would choose the bool overload, since a pointer converts
// to bool before it converts to std::string.
std::string Shown(bool pValue) { return pValue ? "true" : "false"; }
std::string Shown(int pValue) { return std::to_string(pValue); }
std::string Shown(double pValue) { return fmt::format("{}", pValue); }
// The debug format quotes and escapes the string, so empty strings and trailing spaces can be
// seen.
std::string Shown(const std::string& pValue) { return fmt::format("{:?}", pValue); }
std::string Shown(Vec2 pValue) { return fmt::format("{} {}", pValue.x, pValue.y); }
std::string Shown(DrawMode pMode) { return pMode == DrawMode::kNone ? "none" : std::string(NameOf(pMode)); }
std::string Shown(const std::vector<int>& pList) { return fmt::format("[{}]", fmt::join(pList, ", ")); }

// Needed beside the template for optionals below, which would call Shown with a 64-bit integer and
// find bool, int and double equally good. A plain function is preferred to a template, so this one
// is chosen.
std::string Shown(const std::optional<std::int64_t>& pCount) {
  return pCount ? std::to_string(*pCount) : std::string("none");
}

std::string Shown(const ValueRamp& pRamp) {
  return fmt::format("{} to {}, {} of {} ticks", pRamp.from, pRamp.to, pRamp.elapsed, pRamp.duration);
}

std::string Shown(const PositionRamp& pRamp) {
  return fmt::format("{} to {}, speed {}, acceleration {}, {} of {} ticks", Shown(pRamp.from), Shown(pRamp.target),
                     Shown(pRamp.velocity), Shown(pRamp.acceleration), pRamp.elapsed, pRamp.duration);
}

// Lists the active indices: with 0 and 2 active out of three, the text is "[0, 2] of 3 on".
std::string Shown(const Polygons& pPolygons) {
  std::vector<int> on;
  for (int polygon = 0; polygon < pPolygons.Count(); ++polygon) {
    if (pPolygons.IsActive(polygon)) on.push_back(polygon);
  }
  return fmt::format("{} of {} on", Shown(on), pPolygons.Count());
}

std::string Shown(const ZoomCloseButton& pButton) {
  return fmt::format("{}, at {}, {}, delay {}, fade {}", Shown(pButton.image), Shown(pButton.position),
                     pButton.shown ? "shown" : "hidden", pButton.delay, pButton.fadeTime);
}

std::string Shown(const host::StoredHint::Target& pTarget) {
  return fmt::format("{} {}", Shown(pTarget.object), pTarget.polygon);
}

// Stands below the other overloads because, for an optional of a built-in or standard type, only
// those declared before it are found.
template <class Value>
std::string Shown(const std::optional<Value>& pValue) {
  return pValue ? Shown(*pValue) : std::string("none");
}

// Entries of a list that each have an id, such as the hints, matched by id and then by their order among those of
// the same id.
template <class Entry>
std::map<std::pair<std::string, int>, const Entry*> ById(const std::vector<Entry>& pEntries) {
  std::map<std::pair<std::string, int>, const Entry*> byId;
  std::map<std::string, int> seen;
  // Ids a, b, a get the keys (a, 0), (b, 0) and (a, 1). The map points into the given vector,
  // which must outlive it and stay unchanged.
  for (const Entry& entry : pEntries) byId[{entry.id, seen[entry.id]++}] = &entry;
  return byId;
}

// One comparison of two decoded saves. It keeps references to both, so they must outlive it, and
// the names are made in the constructor because almost every message uses them.
class Comparison {
 public:
  Comparison(const SavedGame& pWithout, const SavedGame& pAfter) : without_(pWithout), after_(pAfter) { NameObjects(); }

  std::vector<std::string> Run() {
    CompareStage();
    CompareData("the stage", "flag", without_.flags, after_.flags);
    CompareObjects();
    CompareSlots();
    CompareEntries("hint", without_.hints, after_.hints, [&](std::string_view pWho, const auto& pW, const auto& pA) {
      Compare(pWho, "level", pW.level, pA.level);
      CompareTold(pWho, "first target", Shown(pW.first), Shown(pA.first));
      CompareTold(pWho, "second target", Shown(pW.second), Shown(pA.second));
    });
    CompareEntries("exit marker", without_.markers, after_.markers,
                   [&](std::string_view pWho, const auto& pW, const auto& pA) {
                     Compare(pWho, "destination", pW.destination, pA.destination);
                     Compare(pWho, "direction", pW.direction, pA.direction);
                     Compare(pWho, "object", pW.object, pA.object);
                     Compare(pWho, "polygon", pW.polygon, pA.polygon);
                     Compare(pWho, "level", pW.level, pA.level);
                     Compare(pWho, "highlighted", pW.highlighted, pA.highlighted);
                     Compare(pWho, "visible", pW.visible, pA.visible);
                   });
    // Moves the result out, so a Comparison is good for a single run.
    return std::move(lines_);
  }

 private:
  template <class Value>
  void Compare(std::string_view pWho, std::string_view pWhat, const Value& pWithout, const Value& pAfter) {
    if (pWithout != pAfter) Differ(pWho, pWhat, Shown(pWithout), Shown(pAfter));
  }

  // For values already told, such as names, which take no quotes.
  void CompareTold(std::string_view pWho, std::string_view pWhat, const std::string& pWithout,
                   const std::string& pAfter) {
    if (pWithout != pAfter) Differ(pWho, pWhat, pWithout, pAfter);
  }

  // The message puts the value after the load first, the reverse of the parameter order.
  void Differ(std::string_view pWho, std::string_view pWhat, std::string_view pWithout, std::string_view pAfter) {
    lines_.push_back(fmt::format("{}: {} is {} after the load, {} without it", pWho, pWhat, pAfter, pWithout));
  }

  void Only(std::string_view pWho, bool pAfter) {
    lines_.push_back(fmt::format("{}: only {} the load", pWho, pAfter ? "after" : "without"));
  }

  // An object by its name, and by its id as well where another has that name.
  void NameObjects() {
    std::map<std::string, int> count;
    std::map<int, const std::string*> names;
    for (const SavedGame* game : {&without_, &after_}) {
      // Emplace keeps the first name it meets, so an object renamed between the saves goes by its
      // name in the save without the load. The rename itself is told by CompareObject.
      for (const SavedObject& object : game->objects) names.emplace(object.fields.id, &object.fields.name);
    }
    for (const auto& [id, name] : names) ++count[*name];
    for (const auto& [id, name] : names) {
      // If ids 4 and 9 are both called "key", they become "key (id 4)" and "key (id 9)"; a name
      // that occurs once stays as it is. An id found in both saves counts once.
      names_[id] = count[*name] > 1 ? fmt::format("{} (id {})", *name, id) : *name;
    }
  }

  std::string NameOf(int pId) const {
    // Id 0 stands for no object, as when nothing is held.
    if (pId == 0) return "none";
    const auto name = names_.find(pId);
    // A slot or the pointer may refer to an id that neither save lists among its objects.
    return name != names_.end() ? name->second : fmt::format("the object of id {}", pId);
  }

  void CompareStage() {
    constexpr std::string_view kStage = "the stage";
    Compare(kStage, "stage", without_.stage, after_.stage);
    Compare(kStage, "last object id", without_.lastObjectId, after_.lastObjectId);
    Compare(kStage, "last loop handle", without_.lastLoopHandle, after_.lastLoopHandle);
    Compare(kStage, "level", without_.level, after_.level);
    Compare(kStage, "next level", without_.nextLevel, after_.nextLevel);
    Compare(kStage, "levels visited", without_.visitedLevels, after_.visitedLevels);
    Compare(kStage, "ticks", without_.ticks, after_.ticks);
    Compare(kStage, "bar opened by the player", without_.barOpenedByPlayer, after_.barOpenedByPlayer);
    Compare(kStage, "ticks the bar has been shown", without_.barTicksShown, after_.barTicksShown);
    // Ids are turned into names before the comparison, so the message speaks of objects and not of
    // numbers.
    CompareTold(kStage, "held object", NameOf(without_.heldId), NameOf(after_.heldId));
    CompareTold(kStage, "pointer's object", NameOf(without_.pointer.objectId), NameOf(after_.pointer.objectId));
    Compare(kStage, "pointer's polygon", without_.pointer.polygon, after_.pointer.polygon);
    Compare(kStage, "zoom enabled", without_.zoomEnabled, after_.zoomEnabled);
  }

  void CompareData(std::string_view pWho, std::string_view pKind, const CustomData& pWithout,
                   const CustomData& pAfter) {
    // Merges the keys of both sides, so a key that only one of them has is visited too.
    std::map<std::string_view, std::pair<const CustomData::Values*, const CustomData::Values*>> items;
    for (const auto& [key, values] : pWithout.Items()) items[key].first = &values;
    for (const auto& [key, values] : pAfter.Items()) items[key].second = &values;
    // Stands in for the side that lacks a key. The difference is then told through the typed
    // values that the other side does have.
    const CustomData::Values none;
    for (const auto& [name, values] : items) {
      const std::string_view key = name;  // not every compiler lets a lambda take a structured binding
      const CustomData::Values& without = values.first != nullptr ? *values.first : none;
      const CustomData::Values& after = values.second != nullptr ? *values.second : none;
      if (without == after) continue;
      // Gives for example: flag "Open" (integer). A key can hold a value of each type, and each is
      // compared on its own.
      const auto what = [&](std::string_view pType) { return fmt::format("{} {:?} ({})", pKind, key, pType); };
      Compare(pWho, what("boolean"), without.boolean, after.boolean);
      Compare(pWho, what("integer"), without.integer, after.integer);
      Compare(pWho, what("real"), without.real, after.real);
      Compare(pWho, what("string"), without.string, after.string);
    }
  }

  void CompareObjects() {
    // Pairs the objects by id. A null pointer on one side means that only the other save has the
    // object.
    std::map<int, std::pair<const SavedObject*, const SavedObject*>> objects;
    for (const SavedObject& object : without_.objects) objects[object.fields.id].first = &object;
    for (const SavedObject& object : after_.objects) objects[object.fields.id].second = &object;
    for (const auto& [id, pair] : objects) {
      const auto [without, after] = pair;
      if (without == nullptr || after == nullptr) {
        Only(NameOf(id), after != nullptr);
        continue;
      }
      CompareObject(NameOf(id), *without, *after);
    }
    std::vector<int> orderWithout;
    std::vector<int> orderAfter;
    for (const SavedObject& object : without_.objects) orderWithout.push_back(object.fields.id);
    for (const SavedObject& object : after_.objects) orderAfter.push_back(object.fields.id);
    // The order is compared only when both saves hold the same ids. 3 5 8 against 5 3 8 is told as
    // a change of order, while 3 5 against 3 5 8 is not, since the extra object has its own line
    // already.
    if (std::ranges::is_permutation(orderWithout, orderAfter))
      Compare("the stage", "order of the objects (ids)", orderWithout, orderAfter);
  }

  void CompareObject(const std::string& pWho, const SavedObject& pWithout, const SavedObject& pAfter) {
    const LevelObjectFields& w = pWithout.fields;
    const LevelObjectFields& a = pAfter.fields;
    Compare(pWho, "place in the level data", pWithout.source, pAfter.source);
    Compare(pWho, "level", pWithout.level, pAfter.level);
    CompareTold(pWho, "cell cycle's count", Shown(pWithout.cycleCount), Shown(pAfter.cycleCount));
    Compare(pWho, "name", w.name, a.name);
    Compare(pWho, "type", w.type, a.type);
    Compare(pWho, "behaviour", w.behaviourId, a.behaviourId);
    Compare(pWho, "state", w.state, a.state);
    Compare(pWho, "cell", w.cell, a.cell);
    Compare(pWho, "image", w.image, a.image);
    Compare(pWho, "depth", w.depth, a.depth);
    Compare(pWho, "tick counter", w.tickCounter, a.tickCounter);
    Compare(pWho, "discovered", w.discovered, a.discovered);
    Compare(pWho, "done", w.done, a.done);
    Compare(pWho, "effect follows", w.effectFollows, a.effectFollows);
    Compare(pWho, "draw mode", w.drawMode, a.drawMode);
    Compare(pWho, "small image", w.smallImage, a.smallImage);
    Compare(pWho, "big image", w.bigImage, a.bigImage);
    Compare(pWho, "small position", w.smallPosition, a.smallPosition);
    Compare(pWho, "big position", w.bigPosition, a.bigPosition);
    Compare(pWho, "frame position", w.framePosition, a.framePosition);
    // From here to the close button the texts are compared, not the values. A field added to one
    // of these types goes unnoticed until its Shown overload prints it.
    CompareTold(pWho, "opacity", Shown(w.opacity), Shown(a.opacity));
    CompareTold(pWho, "position", Shown(w.position), Shown(a.position));
    CompareTold(pWho, "polygons", Shown(w.polygons), Shown(a.polygons));
    CompareTold(pWho, "close button", Shown(w.closeButton), Shown(a.closeButton));
    CompareData(pWho, "custom data", w.data, a.data);
  }

  void CompareSlots() {
    // Goes up to the longer list. With two slots before and three after, slot 2 is told as being
    // only after the load.
    const std::size_t count = std::max(without_.slots.size(), after_.slots.size());
    for (std::size_t index = 0; index < count; ++index) {
      const std::string who = fmt::format("slot {} of the bar", index);
      if (index >= without_.slots.size() || index >= after_.slots.size()) {
        Only(who, index < after_.slots.size());
        continue;
      }
      const host::SavedSlot& w = without_.slots[index];
      const host::SavedSlot& a = after_.slots[index];
      Compare(who, "id", w.id, a.id);
      Compare(who, "occupied", w.occupied, a.occupied);
      // The owner is saved as an id and told by name, or as "none" for an empty slot's id of 0.
      CompareTold(who, "owner", NameOf(w.ownerId), NameOf(a.ownerId));
    }
  }

  template <class Entry, class CompareFields>
  void CompareEntries(std::string_view pKind, const std::vector<Entry>& pWithout, const std::vector<Entry>& pAfter,
                      CompareFields pCompareFields) {
    // Equal lists must leave here, because the end of this method takes a lack of new lines to
    // mean a changed order.
    if (pWithout == pAfter) return;
    const auto without = ById(pWithout);
    const auto after = ById(pAfter);
    std::map<std::pair<std::string, int>, int> ids;
    // Bit 1 marks an entry of the save without the load and bit 2 one of the save after it, so 3
    // means both and 2 only after.
    for (const auto& [id, entry] : without) ids[id] |= 1;
    for (const auto& [id, entry] : after) ids[id] |= 2;
    const std::size_t before = lines_.size();
    for (const auto& [id, where] : ids) {
      const std::string who =
          fmt::format("{} {}{}", pKind, id.first, id.second > 0 ? fmt::format(" ({})", id.second + 1) : "");
      if (where != 3) {
        Only(who, where == 2);
        continue;
      }
      pCompareFields(who, *without.at(id), *after.at(id));
    }
    // The lists differ, yet no matched pair did and none was missing, so only the order is left.
    // This holds as long as pCompareFields covers every field that the entries' own equality looks
    // at; one left out would be told as a change of order.
    if (lines_.size() == before)
      lines_.push_back(fmt::format("the stage: the {}s are in another order after the load", pKind));
  }

  const SavedGame& without_;
  const SavedGame& after_;
  // From id to the name used in messages, for the objects of both saves.
  std::map<int, std::string> names_;
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> LoadDifferences(std::string_view pWithout, std::string_view pAfter) {
  // Identical saves need no decoding.
  if (pWithout == pAfter) return {};
  // The decoded saves are temporaries that Comparison only refers to. They last until the end of
  // this full expression, so Run has to be called within it.
  std::vector<std::string> lines = Comparison(host::Decode(pWithout), host::Decode(pAfter)).Run();
  // Ensures that an empty result means identical saves, even when the difference lies in something
  // that Comparison does not look at.
  if (lines.empty()) lines.emplace_back("the saves differ, though in nothing that is compared here");
  return lines;
}

}  // namespace qv
