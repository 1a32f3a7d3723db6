/*
 * Turns the words of commands into live objects, and live objects back into words. Both ways
 * number from the same list of namesakes, so a word from NameOf leads FindNamed back to its object
 * only while that list stands: one that is done or leaves view can shift the numbers.
 */
#include "console/naming.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "console/words.h"
#include "host/error.h"

namespace qv::console {
namespace {

using host::LiveObject;

std::vector<LiveObject*> Namesakes(const host::Roster& pRoster, std::string_view pName) {
  std::vector<LiveObject*> namesakes;
  // The second pass, for those out of view, runs only when the first found none, so one list never
  // mixes the two.
  for (const bool present : {true, false}) {
    for (LiveObject* live : pRoster.Named(pName)) {
      if (!live->obj.done && pRoster.IsPresent(*live) == present) namesakes.push_back(live);
    }
    if (!namesakes.empty()) break;
  }
  return namesakes;
}

// Tuples compare from the left: a clickable polygon outweighs not being held, then a slot in the
// bar, then standing still.
auto Appeal(host::Stage& pStage, const LevelObject& pObj, std::optional<int> pPolygon) {
  const bool clickable = pObj.polygons.IsActive(pPolygon.value_or(pObj.polygons.FirstActive()));
  return std::tuple(clickable, pStage.HeldObject() != &pObj, pStage.Bar().FindSlot(pObj.id) != nullptr,
                    !pObj.position.IsMoving());
}

}  // namespace

std::string_view BareName(std::string_view pWord) { return pWord.substr(0, pWord.find('@')); }

LiveObject* FindNamed(host::Stage& pStage, std::string_view pWord, std::optional<int> pPolygon) {
  const std::string_view name = BareName(pWord);
  const std::vector<LiveObject*> namesakes = Namesakes(pStage.Objects(), name);
  if (name != pWord) {
    // No number becomes 0, which is out of range like "mug@0" and gives null; "mug@2" takes
    // element 1.
    const int index = ToInt(pWord.substr(name.size() + 1)).value_or(0);
    return index >= 1 && index <= std::ssize(namesakes) ? namesakes[index - 1] : nullptr;
  }
  // Among equals max_element keeps the first, so ties go to the lowest number.
  const auto best = std::max_element(namesakes.begin(), namesakes.end(), [&](const auto* pA, const auto* pB) {
    return Appeal(pStage, pA->obj, pPolygon) < Appeal(pStage, pB->obj, pPolygon);
  });
  return best != namesakes.end() ? *best : nullptr;
}

LiveObject& Named(host::Stage& pStage, std::string_view pWord, std::optional<int> pPolygon) {
  LiveObject* live = FindNamed(pStage, pWord, pPolygon);
  if (live == nullptr) host::Fail("there is no {:?} in play", pWord);
  return *live;
}

std::string NameOf(const host::Stage& pStage, const LiveObject& pLive) {
  const std::vector<LiveObject*> namesakes = Namesakes(pStage.Objects(), pLive.obj.name);
  // Sought by address, so an object that is done is not found either.
  const auto place = std::find(namesakes.begin(), namesakes.end(), &pLive);
  // Out of view while a namesake is in it, where the bare name would mean that one.
  if (place == namesakes.end()) return fmt::format("{} (level {})", pLive.obj.name, pLive.level);
  if (namesakes.size() == 1) return pLive.obj.name;
  return fmt::format("{}@{}", pLive.obj.name, place - namesakes.begin() + 1);
}

}  // namespace qv::console
