// Either of the two hallways behind the hidden hall, whose teleporter is faintly heard there.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/s01/tower.h"

namespace qv::s01_sc04_bg {
namespace {

// Both hallways share one background description, and OnInit adds the forward marker that fits the
// object's name. The level handlers wrap those of the background and add the teleporter's hum,
// kept quiet while the player is here.
enum Polygon { kForward, kBack };

constexpr Exit kExits[] = {
    {.polygons = Only(kForward), .index = 1, .cursor = "CURSOR_FORWARD", .sample = kFootstepsFloor},
    {.polygons = Only(kBack), .index = 2, .cursor = "CURSOR_BACK", .sample = kFootstepsFloor},
};
// Only the way back is the same for both hallways, so the forward marker is left to OnInit.
constexpr ExitMarker kMarkers[] = {{3, "S01_SC4_ENTER_HALL_LEFT", "back", kBack}};
constexpr Background kHallway{
    .sound = s01::TowerSound({.track = "MysterySuspense1"}),
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = SparklesInBothModes(~Only(kForward, kBack)),
    .markers = kMarkers,
    .marksStopMusic = true,
};
constexpr LevelLoop kHum{"QvSFX_s1_sc1_TeleporterHum_03", "MotorSoundId"};

void OnInit(LevelObject& pObj) {
  if (pObj.name == "Sc4_Scr_BG_Narrow_Hallway_Left") {
    AddExitMarker(pObj, {6, "S01_SC4_ENTER_ARCANE_STORE", "forward", kForward});
  } else if (pObj.name == "Sc5_Scr_BG_Narrow_Hallway_Right") {
    AddExitMarker(pObj, {7, "S01_SC4_ENTER_ARCANE_STUDY", "forward", kForward});
  }
  // Since OnInit takes the place of the background's own handler, the shared setup must be called
  // from here.
  background::OnInit(pObj, kHallway);
}

void OnLevelLoad(LevelObject& pObj) {
  background::OnLevelLoad(pObj, kHallway);
  kHum.Start(pObj);
  // The volume drops to 20 for the stay in the hallway. OnLevelExit brings it back to 100, as the
  // next level would otherwise inherit the low volume.
  pObj.Audio().RampLoopVolume(20, 0);
}

void OnLevelExit(LevelObject& pObj) {
  kHum.Stop(pObj);
  pObj.Audio().RampLoopVolume(100, 30);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kHallway>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
}

}  // namespace qv::s01_sc04_bg
