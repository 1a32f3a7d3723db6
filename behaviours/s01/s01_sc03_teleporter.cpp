// The way back from the hidden hall, and from the sanctum.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/s01/teleporter.h"

namespace qv::s01_sc03_teleporter {
namespace {

using s01::teleporter::kGate;

// One behaviour serves two teleporters, which differ here only in the exit marker that OnInit
// picks by name. The hum runs from level load to level exit, and an empty-handed click teleports
// through exit 1.
constexpr LevelLoop kHum{"QvSFX_s1_sc1_TeleporterHum_03", "TeleporterSoundId"};

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  if (pObj.name == "Sc3_Scr_Teleporter") {
    AddExitMarker(pObj, {1, "S00_SC1_TO_WIZARDS_LAB", "zoom", kGate});
  } else if (pObj.name == "Sc9_scr_Teleporter") {
    AddExitMarker(pObj, {7, "S00_SC9_TO_ARCANE_STUDY", "zoom", kGate});
  }
}

void OnLoad(LevelObject& pObj) { s01::teleporter::ShowEffect(pObj, "ParticleSystemName"); }

void OnLevelLoad(LevelObject& pObj) {
  // OnLoad may have shown the effect already, hence the test for a running one.
  s01::teleporter::ShowEffectUnlessRunning(pObj, "ParticleSystemName");
  kHum.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) { kHum.Stop(pObj); }

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    s01::teleporter::Teleport(pObj, 1);
    // The background of the hidden hall looks for this flag when the level is left. If it is set,
    // the ambience fades out and the flag is cleared; otherwise the ambience plays on.
    cm::SetGlobalValIndirect(pObj, "TeleporterUsed", true);
  } else {
    ReleaseHeld(pObj);
    cm::ObjDoesNotWork(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kGate && pName.empty(), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc03_teleporter
