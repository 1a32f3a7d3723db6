/*
 * Feeds the catalogue to its own start-up and keeps the tables that come of it. NextBehaviourId
 * hands out the ids in order, and listed_ counts them, which also bounds what DefinitionOf can
 * find.
 */
#include "host/behaviours.h"

namespace qv::host {

Behaviours::Behaviours(Catalogue pCatalogue, Log& pLog) : catalogue_(pCatalogue) {
  MakeInert(decoration_);
  // Runs last, when all members are ready, since start-up is handed this object as its data store.
  catalogue_.StartUp(*this, pLog, registry_);
}

std::string Behaviours::NextBehaviourId() {
  return listed_ < catalogue_.entries.size() ? std::string(catalogue_.entries[listed_++].id) : "";
}

// Finds only ids already handed out; of equal ones the latest wins. With listed_ at 3 it looks at
// 2, 1 and 0.
Definition Behaviours::DefinitionOf(std::string_view pId) const {
  // Backwards, since start-up asks for the id that it has just been given.
  for (std::size_t index = listed_; index-- > 0;) {
    if (catalogue_.entries[index].id == pId) return catalogue_.entries[index].definition;
  }
  return nullptr;
}

void MakeInert(BehaviourTable& pTable) {
  constexpr auto kNothing = [](LevelObject&) {};
  pTable.OnInit = pTable.OnLoad = pTable.OnSave = pTable.OnLevelLoad = pTable.OnLevelExit = pTable.OnUpdate = kNothing;
  pTable.OnMoused = pTable.OnUnMoused = pTable.OnMouseEnter = pTable.OnMouseLeave = kNothing;
  pTable.OnUse = [](LevelObject&, LevelObject*) {};
  pTable.OnDraw = [](LevelObject&, Canvas&) {};
  pTable.OnClick = [](LevelObject&, std::string_view, LevelObject*, int, int, int) { return false; };
  pTable.GetCursorInfo = [](LevelObject&, int, std::string_view) { return CursorInfo{true, "CURSOR_POINTER"}; };
  pTable.GetParticleSystemInfo = [](LevelObject&, int, std::string_view) { return ParticleSystemInfo{false, ""}; };
}

}  // namespace qv::host
