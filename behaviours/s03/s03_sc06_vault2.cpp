// The fire rune, which lights up over the balanced scale. Touching it sets off the end of the stage.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"

namespace qv::s03_sc06_vault2 {
namespace {

// Lights up on ActivatorFlag1, can be touched once its fade is over, and answers the touch by
// raising SetFlag1. The glow and the hum both start in LightUp but end differently: the glow stops
// on the update after the touch, while the hum goes on until the level is left.
enum State { kHidden, kAppearing, kWaiting, kTouched, kSpent };

constexpr LevelLoop kHum{"QvSFX_s3_sc7_fire_rune_hum", "RuneSoundId"};

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.cell = 1;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLevelLoad(LevelObject& pObj) {
  // The hum is stopped on leaving the level, so it has to be started again on return. Both
  // handlers test the same condition, which keeps starts and stops in pairs.
  if (pObj.state > kHidden) kHum.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  if (pObj.state > kHidden) kHum.Stop(pObj);
}

void LightUp(LevelObject& pObj) {
  pObj.state = kAppearing;
  FadeIn(pObj, QvFadeAnotherTimeShort);
  pObj.discovered = true;
  pObj.Effect().Start(pObj.data.String("GlowParticleSystem"));
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
  kHum.Start(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    LightUp(pObj);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kWaiting;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.polygons.Enable(0);
  } else if (pObj.state == kTouched) {
    pObj.state = kSpent;
    pObj.Effect().Stop();
  }
}

void Touch(LevelObject& pObj) {
  // Later clicks find another state, so SetFlag1 is raised only once.
  if (pObj.state != kWaiting) return;
  pObj.state = kTouched;
  pObj.polygons.Disable(0);
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
}

CursorInfo GetCursorInfo(LevelObject&, int, std::string_view) { return Cursor("CURSOR_GRAB"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s03_sc06_vault2
