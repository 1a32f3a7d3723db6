/*
 * Supplies three small behaviours that write a line to the game's log for each callback and
 * otherwise act only as an object's custom data asks. The ticker and the item are built on the
 * probe: its table is filled first and single callbacks are then replaced. Start-up walks the
 * store's behaviour ids and runs the definition of each, which fills a fresh table in the
 * registry.
 */
#include "tests/support/props.h"

#include <array>
#include <string>

#include "host/behaviours.h"
#include "platform/operation.h"

namespace qv {
namespace {

void Tell(LevelObject& pObj, std::string_view pWhat) {
  pObj.Game().Logger().Write(fmt::format("{} {}\n", pObj.name, pWhat));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  Tell(pObj, fmt::format("OnClick {}{}{}", pPolyNum, pName.empty() ? "" : " with ", pName));
  const CustomData& data = pObj.data;
  if (data.HasString("Spawn")) pObj.Stage().Spawn({data.String("Spawn")});
  if (data.HasInt("Level")) {
    pObj.Stage().SetNextLevel(data.Int("Level"));
    pObj.Stage().CompleteLevel(data.Bool("NextStage"), 0);
  }
  if (data.Bool("Release")) pObj.Stage().ReleaseHeldObject();
  // Stands after the effects above, so a click with both "Spawn" and "Fail" has asked for its
  // spawn before the failure is raised.
  Require(!data.Bool("Fail"), "it was told to");
  return !data.Bool("Passes");
}

void DefineProbe(BehaviourTable& pTable) {
  host::MakeInert(pTable);
  pTable.OnInit = [](LevelObject& pObj) { Tell(pObj, "OnInit"); };
  pTable.OnLoad = [](LevelObject& pObj) {
    Tell(pObj, "OnLoad");
    if (pObj.data.HasInt("LoadCell")) pObj.cell = pObj.data.Int("LoadCell");
    if (pObj.data.HasInt("LoadValue")) pObj.data.Set("Value", pObj.data.Int("LoadValue"));
    if (pObj.data.HasString("LoadExit")) pObj.Stage().Exits().Add(pObj, {1, pObj.data.String("LoadExit"), "up"});
  };
  pTable.OnSave = [](LevelObject& pObj) { Tell(pObj, "OnSave"); };
  pTable.OnLevelLoad = [](LevelObject& pObj) { Tell(pObj, "OnLevelLoad"); };
  pTable.OnLevelExit = [](LevelObject& pObj) { Tell(pObj, "OnLevelExit"); };
  pTable.OnMoused = [](LevelObject& pObj) { Tell(pObj, "OnMoused"); };
  pTable.OnUnMoused = [](LevelObject& pObj) { Tell(pObj, "OnUnMoused"); };
  pTable.OnClick = OnClick;
  pTable.Offer(op::NormalSize, [](LevelObject& pObj) { Tell(pObj, "NormalSize"); });
  pTable.Offer(op::OnDialogComplete, [](LevelObject& pObj) { Tell(pObj, "OnDialogComplete"); });
}

void DefineTicker(BehaviourTable& pTable) {
  DefineProbe(pTable);
  pTable.OnUpdate = [](LevelObject& pObj) { Tell(pObj, fmt::format("OnUpdate {}", pObj.cell)); };
}

void DefineItem(BehaviourTable& pTable) {
  DefineProbe(pTable);
  // Replaces the probe's OnInit altogether, so it has to log the callback itself. A "Piece"
  // returns before any slot is added.
  pTable.OnInit = [](LevelObject& pObj) {
    Tell(pObj, "OnInit");
    if (pObj.data.Bool("Piece")) return pObj.Stage().Hold(pObj);
    InventorySlot& slot = pObj.Bar().AddSlot(pObj.id);
    slot.occupied = true;
    slot.owner = &pObj;
  };
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
    // The item is held before the shared OnClick runs, so "Release" in the same data lets go of
    // what this click has just picked up.
    if (pName.empty() && !pObj.data.HasString("Spawn") && !pObj.position.IsMoving()) pObj.Stage().Hold(pObj);
    return OnClick(pObj, pName, pActorObj, pPolyNum, 0, 0);
  };
}

template <void (*Define)(BehaviourTable&)>
void Register(BehaviourRegistry& pRegistry, const DataStore&) {
  Define(pRegistry.CreateTable());
}

void StartUp(DataStore& pStore, Log&, BehaviourRegistry& pRegistry) {
  // The current id is set before its definition runs. An empty id ends the loop and is what
  // currentId is left with.
  while (!(pRegistry.currentId = pStore.NextBehaviourId()).empty()) {
    pStore.DefinitionOf(pRegistry.currentId)(pRegistry, pStore);
  }
}

constexpr std::array<Catalogue::Entry, 3> kEntries = {{
    {"probe", Register<DefineProbe>},
    {"ticker", Register<DefineTicker>},
    {"item", Register<DefineItem>},
}};

}  // namespace

Catalogue Props() { return {kEntries, StartUp}; }

}  // namespace qv
