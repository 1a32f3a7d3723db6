// The crowbar on the floor of the entry room. It can be taken once the player has tried the crate's lid.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc01_scr_crowbar_spawner {
namespace {

// The test is for equality, so the flag must stop at 2: one step for the uncovered lid and one for
// the tried lid.
bool IsOpen(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "ActivatorFlag1") == s00::kLidTried; }

void OnInit(LevelObject& pObj) {
  pObj.state = spawner::kWaiting;
  // Stays true until OnUpdate finds that the lid has been tried.
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  spawner::OnUpdate(pObj);
  // Read after spawner::OnUpdate, so that an end reached in that call sets the flag on the same
  // tick.
  if (pObj.done) cm::SetGlobalValIndirect(pObj, "SetFlag1", true);

  if (pObj.state < spawner::kFadingAway && IsOpen(pObj)) {
    pObj.data.Set("HintAlreadyShown", false);
    pObj.Hints().Retire("QV_S00_SC1_HINT1");
  }
}

void Take(LevelObject& pObj) {
  // When nothing is spawned, the hints, the state and the flag stay as they are, and the crowbar
  // can be clicked again.
  if (!SpawnHere(pObj)) return;
  // The crate retires this hint by the same id when the lid is pried open.
  pObj.Hints().Add({"QV_SOO_SC0_HINT02", 0, {"Sc1_scr_immov_crate", 0}, {"Sc1_inv_CrowBar", 0}});
  spawner::FadeAway(pObj);
  cm::SetOptionalFlag(pObj, "SetFlagOnClick");
  pObj.Stage().Zoom().ReturnToNormal(30);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  // Too early, a bare click is reported as not handled. A held object has been refused by then,
  // whether or not the lid was tried.
  if (!IsOpen(pObj)) return false;
  Take(pObj);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pName.empty() && IsOpen(pObj), "CURSOR_GRAB");
}

// The held object does not matter here, whereas the grab cursor needs an empty hand as well.
ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  return HoverSparkle(IsOpen(pObj));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s00_sc01_scr_crowbar_spawner
