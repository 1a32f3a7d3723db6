// A stone slab that a stage flag turns round. Then the hammer breaks a piece out of it.

#include "behaviours/common/common.h"

namespace qv::s06_sc05_scr_stone_slab {
namespace {

// Waits for the stage flag, turns, and then takes one blow. OnUpdate starts the turn and ends both
// moves, and the polygon is enabled in the very update in which the turn ends. Strike accounts for
// the rest, and the distant view is told of each new cell as its move begins.
enum State { kWaiting, kTurning, kReady, kBreaking, kBroken };
enum Cell { kWaitingCell, kTurnedCell, kBrokenCell };  // also those of its distant view

bool IsActivated(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1"); }

void OnInit(LevelObject& pObj) {
  pObj.state = kWaiting;
  pObj.cell = kWaitingCell;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kWaiting && IsActivated(pObj)) {
    pObj.state = kTurning;
    FadeToNextCell(pObj);
    cm::SetGlobalValIndirect(pObj, "SetShowFlag", kTurnedCell);
  } else if (pObj.state == kReady && IsActivated(pObj)) {
    // Repeated in each update while the slab is ready and the flag holds; Strike sets the mark to
    // true, and the change of state keeps it so.
    pObj.data.Set("KeyObject1HintShown", false);
  } else if (AdvanceAfterFade(pObj) && pObj.state == kReady) {
    pObj.polygons.Enable(0);
  }
}

void Strike(LevelObject& pObj) {
  // The piece comes first: if it cannot be spawned, the slab stays ready, the hammer stays in hand
  // and the blow can be tried again.
  if (!SpawnHere(pObj, "SpawnObject1")) return;
  pObj.data.Set("KeyObject1HintShown", true);
  ReleaseHeld(pObj);
  pObj.state = kBreaking;
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s6_sc5_hammer_hits_brick");
  pObj.polygons.DisableAll();
  cm::SetGlobalValIndirect(pObj, "SetShowFlag", kBrokenCell);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    if (pObj.state != kReady) return false;
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pName != pObj.data.String("KeyObject1") || pObj.state != kReady) return RefuseAndRelease(pObj);
  Strike(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s06_sc05_scr_stone_slab
