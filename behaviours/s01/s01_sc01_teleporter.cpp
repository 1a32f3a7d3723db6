// The laboratory's portal to the tower top. Powders change its shares of fire and water, and the right mix turns it
// towards the hidden hall for good.

#include <algorithm>

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/s01/teleporter.h"

namespace qv::s01_sc01_teleporter {
namespace {

// The portal holds a share of fire and one of water, which MixIn changes with each powder and
// CheckCompletion compares with the reversing mix. On a match the state becomes kReversed and
// nothing but OnInit sets it back. The state then decides the hum, the particle effect and the
// exit that a click leads to.
enum State { kNormal, kReversed };
enum Polygon { kGate = s01::teleporter::kGate, kRim = 3 };

constexpr int kStartShare = 50;
constexpr int kPinch = 5;
// From 50 and 50, the shortest way here is two white powders, which give 40 and 40, and four blue
// ones, which raise water to 60.
constexpr int kReversingFire = 40;
constexpr int kReversingWater = 60;
constexpr int kCloseUpVolume = 20;

constexpr LevelLoop kNormalHum{"QvSFX_s1_sc1_TeleporterHum_01", "MotorSoundId"};
constexpr LevelLoop kReversedHum{"QvSFX_s1_sc1_TeleporterHum_02", "MotorSoundId"};

const LevelLoop& Hum(const LevelObject& pObj) { return pObj.state == kReversed ? kReversedHum : kNormalHum; }

void OnInit(LevelObject& pObj) {
  pObj.state = kNormal;
  pObj.data.Set("FirePercent", kStartShare);
  pObj.data.Set("WaterPercent", kStartShare);
  AddExitMarker(pObj, {2, "S01_SC1_TO_TOWER_TOP", "zoom", pObj.polygons.FirstActive()});
}

void OnLevelLoad(LevelObject& pObj) {
  s01::teleporter::ShowEffectUnlessRunning(pObj,
                                           pObj.state == kReversed ? "ParticleSystemName_02" : "ParticleSystemName_01");
  Hum(pObj).StartOrRaise(pObj);
}

// Hum goes by the state, so leaving acts on the loop that was started last, be it by OnLevelLoad
// or by CheckCompletion.
void OnLevelExit(LevelObject& pObj) { Hum(pObj).StopOrLower(pObj, kCloseUpVolume); }

void CheckCompletion(LevelObject& pObj) {
  // Both shares must match exactly. The test follows each powder, so the portal turns as soon as
  // the mix is hit, whatever the order of the powders.
  if (pObj.data.Int("FirePercent") != kReversingFire || pObj.data.Int("WaterPercent") != kReversingWater) return;
  cm::SetGlobalValIndirect(pObj, "PortalReversedFlag", true);
  pObj.state = kReversed;
  pObj.Stage().Exits().Remove(2, "S01_SC1_TO_TOWER_TOP");
  AddExitMarker(pObj, {3, "S01_SC1_TO_HIDDEN_HALL", "zoom", pObj.polygons.FirstActive()});
  pObj.Effect().Stop();
  pObj.Effect().Start(pObj.data.String("ParticleSystemName_02"));
  // Both hums use the key "MotorSoundId", so the old one is stopped before the new one starts.
  kNormalHum.Stop(pObj);
  kReversedHum.Start(pObj);
  pObj.Hints().Retire("QV_S01_SC1_HINT2");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void ChangeShare(LevelObject& pObj, const Key& pShare, int pAmount) {
  // Add stores the raw sum, and Set then overwrites it with the limited one: 100 and a pinch of 5
  // give 105, which goes back to 100. The surplus is lost, so a white powder then leads to 95.
  pObj.data.Set(pShare, std::clamp(pObj.data.Add(pShare, pAmount), 0, 100));
}

// False for an object that is no powder.
bool MixIn(LevelObject& pObj, std::string_view pName) {
  if (pName == pObj.data.String("RedPowder")) {
    ChangeShare(pObj, "FirePercent", kPinch);
    pObj.Hints().Retire("QV_S01_SC1_HINT01");
  } else if (pName == pObj.data.String("BluePowder")) {
    ChangeShare(pObj, "WaterPercent", kPinch);
    pObj.Hints().Retire("QV_S01_SC1_HINT01");
  } else if (pName == pObj.data.String("WhitePowder")) {
    ChangeShare(pObj, "FirePercent", -kPinch);
    ChangeShare(pObj, "WaterPercent", -kPinch);
  } else {
    return false;
  }
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    s01::teleporter::Teleport(pObj, pObj.state == kReversed ? 2 : 1);
  } else if (pObj.state == kReversed) {
    // This branch stands before MixIn, so the shares are fixed once the portal is reversed. It
    // also catches the meter, which therefore opens only while the state is kNormal.
    ReleaseHeld(pObj);
  } else if (MixIn(pObj, pName)) {
    CheckCompletion(pObj);
    UseOn(*pActorObj, pObj);
  } else if (pName == pObj.data.String("PortalMeter")) {
    pObj.Hints().Retire("QV_S01_SC1_HINT2");
    pObj.Panels().OpenMeter(pObj, pObj.data.Int("FirePercent"), pObj.data.Int("WaterPercent"), "");
  } else {
    cm::ObjDoesNotWork(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pName.empty() && (pPolyNum == kGate || pPolyNum == kRim), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kRim>;
}

}  // namespace qv::s01_sc01_teleporter
