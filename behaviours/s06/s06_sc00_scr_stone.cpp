// The stone. Three blows of the dojo's hammer crack it, and it gives its content by itself.

#include "behaviours/common/common.h"
#include "behaviours/s06/monastery.h"
#include "behaviours/s06/obstacle.h"

namespace qv::s06_sc00_scr_stone {
namespace {

// Each blow takes an odd state, which lasts as long as its particle effect.
enum State { kWhole = 0, kLastBlow = 5, kCracked = 6 };

// The state runs from 0 to 6. Hit steps it to 1, 3 and 5, and OnUpdate steps it on to 2, 4 and 6,
// so an odd value means that a blow is still playing.
bool IsBeingHit(const LevelObject& pObj) { return pObj.state % 2 != 0; }

void OnInit(LevelObject& pObj) {
  pObj.state = kWhole;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void GiveContent(LevelObject& pObj) {
  if (s06::obstacle::DropContent(pObj)) PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

void OnUpdate(LevelObject& pObj) {
  // Without the test for an odd state, a stone at rest, whose effect is not running either, would
  // step on with each update.
  if (!IsBeingHit(pObj) || pObj.Effect().IsRunning()) return;
  ++pObj.state;
  // This also follows the last blow, so if the stone fails to give its content by itself, a bare
  // click can still ask for it through Touch.
  pObj.polygons.Enable(0);
  if (pObj.state == kCracked) GiveContent(pObj);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kCracked) {
    GiveContent(pObj);
  } else {
    cm::GetShowInfo(pObj, IsCasualMode(pObj) ? "InfoStr2" : "InfoStr1", "InfoTime1");
  }
}

void Hit(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S06_SC0_HINT4");
  pObj.Effect().Start(pObj.data.String("ParticleSystemName_01"));
  PlaySample(pObj, "QvSFX_s5_sc5_hammer_hits_machine");
  // The third blow finds the state at 4 and makes it 5, and only then is the hammer let go.
  if (++pObj.state == kLastBlow) {
    ReleaseHeld(pObj);
    pObj.polygons.DisableAll();
    FadeToNextCell(pObj);
  }
  pObj.polygons.Disable(0);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1") || IsBeingHit(pObj) || pObj.state == kCracked)
    return RefuseAndRelease(pObj);
  Hit(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc00_scr_stone
