/*
 * Puts the state of a stage into lists of names and words them for the answer to `look`. Each
 * function reads the stage afresh and keeps nothing between calls. Look gathers the lists, Listed
 * gives them one form, and the lines are joined without a newline at the end.
 */
#include "console/look.h"

#include <fmt/format.h>

#include "console/naming.h"

namespace qv::console {
namespace {

// An entry is the name and then the active polygons: "door 0 2" when polygons 0 and 2 can be
// clicked.
Names Clickable(host::Stage& pStage, const host::Player& pPlayer) {
  Names things;
  for (const host::LiveObject* live : InTheLevel(pStage, pPlayer)) {
    things.push_back(fmt::format("{} {}", NameOf(pStage, *live), fmt::join(ActivePolygons(live->obj), " ")));
  }
  return things;
}

// Goes by the objects and not by the slots, as NamesInBar does, so the order is that of Present().
Names Carried(host::Stage& pStage) {
  Names things;
  for (const host::LiveObject* live : pStage.Objects().Present()) {
    if (live->obj.IsCarried()) things.push_back(NameOf(pStage, *live));
  }
  return things;
}

}  // namespace

std::vector<host::LiveObject*> InTheLevel(host::Stage& pStage, const host::Player& pPlayer) {
  std::vector<host::LiveObject*> objects;
  for (host::LiveObject* live : pStage.Objects().Present()) {
    // Only the first active polygon is tried; an object that can be reached by a later one alone
    // is not listed.
    if (!live->obj.IsCarried() && pPlayer.CanReach(*live, live->obj.polygons.FirstActive())) objects.push_back(live);
  }
  return objects;
}

std::string_view HeldName(host::Stage& pStage) {
  return pStage.HeldObject() != nullptr ? std::string_view(pStage.HeldObject()->name) : "";
}

Names NamesInBar(host::Stage& pStage) {
  Names names;
  for (const auto& slot : pStage.Bar().Slots()) {
    // Empty slots are passed over, so a place in the list is no slot number: with key, nothing,
    // rope, the rope comes second.
    if (slot->owner != nullptr) names.push_back(slot->owner->name);
  }
  return names;
}

Names HintIds(host::Stage& pStage) {
  Names ids;
  for (const host::StoredHint& hint : pStage.Hints().entries) ids.push_back(hint.id);
  return ids;
}

Names ExitIds(host::Stage& pStage) {
  Names ids;
  for (const host::StoredMarker& marker : pStage.Exits().entries) {
    if (marker.visible && marker.level == pStage.CurrentLevel()) ids.push_back(marker.id);
  }
  return ids;
}

Names LoopIds(const host::SilentAudio& pAudio) {
  Names ids;
  // One entry for each handle, so an id that plays under two handles is listed twice.
  for (const auto& [handle, id] : pAudio.Loops()) ids.push_back(id);
  return ids;
}

Names ActivePolygons(const LevelObject& pObj) {
  Names numbers;
  for (int polygon = 0; polygon < pObj.polygons.Count(); ++polygon) {
    if (pObj.polygons.IsActive(polygon)) numbers.push_back(std::to_string(polygon));
  }
  return numbers;
}

std::string Listed(std::string_view pWhat, const Names& pNames) {
  return pNames.empty() ? fmt::format("{}: none", pWhat) : fmt::format("{}: {}", pWhat, fmt::join(pNames, ", "));
}

std::string Look(host::Game& pGame, const host::Player& pPlayer) {
  // Has to come before the stage is asked for anything.
  if (pGame.IsOver()) return "play is over";

  host::Stage& stage = pGame.CurrentStage();
  Names lines = {fmt::format("stage {}, level {}, tick {}", stage.Data().number, stage.CurrentLevel(), stage.Ticks()),
                 Listed("click", Clickable(stage, pPlayer)), Listed("exits", ExitIds(stage)),
                 Listed(stage.Bar().hidden ? "bar (hidden)" : "bar", Carried(stage)), Listed("hints", HintIds(stage))};
  // Unlike the lists above, which say "none", the held item and the panel get a line only when
  // there is one.
  if (stage.HeldObject() != nullptr) lines.push_back(fmt::format("held: {}", HeldName(stage)));
  if (const host::Panel* panel = stage.Panels().Top()) {
    lines.push_back(Listed("panel " + panel->Title(), panel->OutcomeNames()));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace qv::console
