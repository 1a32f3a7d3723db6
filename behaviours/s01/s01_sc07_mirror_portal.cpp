// The arcane study's mirror, which a spell turns into the way to the sanctum.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/s01/paper_hints.h"
#include "behaviours/s01/teleporter.h"

namespace qv::s01_sc07_mirror_portal {
namespace {

using s01::teleporter::kGate;

// Turns a plain mirror into a gate once the flag behind ActivatorFlag1 is set. OnUpdate notices
// the flag and calls Activate, which starts the effect, the hum and the opening; a later update
// ends the opening. When the player leaves, OnLevelExit stops the hum, and OnLevelLoad starts it
// again on return.
enum State { kMirror, kOpening, kOpen };

constexpr LevelLoop kHum{"QvSFX_s1_sc7_TeleporterHum", "TeleporterSoundId"};

bool IsEnchanted(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1"); }

void SpawnParticleSystem(LevelObject& pObj) { s01::teleporter::ShowEffect(pObj, "ParticleSystemName"); }

void OnLevelLoad(LevelObject& pObj) {
  // A mirror that has yet to open starts both on its next tick. A second hum could never be stopped.
  if (pObj.state == kMirror || !IsEnchanted(pObj)) return;
  // The effect may still be running from an earlier visit, so it is started only if it isn't.
  if (!pObj.Effect().IsRunning()) SpawnParticleSystem(pObj);
  kHum.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  if (IsEnchanted(pObj)) kHum.Stop(pObj);
}

void Activate(LevelObject& pObj) {
  SpawnParticleSystem(pObj);
  kHum.Start(pObj);
  AddExitMarker(pObj, {9, "S01_SC1_TO_WIZARDS_SANCTUM", "zoom", kGate});
  pObj.Stage().Zoom().ReturnToNormal(20);
  // Leaving kMirror keeps OnUpdate from calling Activate again while the flag stays set, so the
  // exit marker is added once.
  pObj.state = kOpening;
  s01::RenewPaperHints(pObj);
  cm::NextCellMulti(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kMirror && IsEnchanted(pObj)) {
    Activate(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) {
    // A plain mirror refuses the object. Once the opening has begun, SendBack deals with it.
    if (pObj.state == kMirror) return Refuse(pObj);
    return SendBack(pObj);
  }
  if (pObj.state == kMirror) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else {
    s01::teleporter::Teleport(pObj, 1);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  // kMirror is 0, so this holds in kOpening and kOpen, the same states in which a bare click
  // teleports.
  return CursorIf(pPolyNum == kGate && pName.empty() && pObj.state > kMirror, "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kMirror>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc07_mirror_portal
