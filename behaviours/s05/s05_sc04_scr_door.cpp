// The wizard room's door to the corridor, which falls over once its clamps are off.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc04_scr_door {
namespace {

// Waits for a global flag, lets the door fall and then opens the way through it. OnUpdate drives
// both changes of state, Topple and HitFloor carry them out, and a bare click gives a message
// before the fall and leads onward after it.
enum State { kClamped, kFalling, kFallen };

void OnInit(LevelObject& pObj) {
  pObj.state = kClamped;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void Topple(LevelObject& pObj) {
  cm::NextCellMulti(pObj);
  // The same polygon serves the standing door and the way through. It is off during the fall, and
  // HitFloor turns it on again.
  pObj.polygons.Disable(0);
  pObj.state = kFalling;
  pObj.Effect().Start("s05_sc04_door_crack_effect");
  PlaySample(pObj, "QvSFX_s6_sc4_door_falls");
}

void HitFloor(LevelObject& pObj) {
  AddExitMarker(pObj, {5, "S05_SC4_ENTER_CORRIDOR", "forward", 0});
  // The crack effect that Topple started must end before the fall effect starts on the same
  // object, or this Stop would end the wrong one.
  pObj.Effect().Stop();
  pObj.Effect().Start("s05_sc04_door_fall_effect");
  pObj.state = kFallen;
  pObj.polygons.Enable(0);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kClamped && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag01")) {
    Topple(pObj);
  } else if (pObj.state == kFalling && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    HitFloor(pObj);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return s05::TurnAwayAtDoor(pObj, pObj.state == kFallen);
  if (pObj.state == kClamped) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kFallen) {
    door::GoThrough(pObj, "QvSFX_s0_sc1_FootstepsGround");
  } else {
    // Reached with empty hands while the door is falling, when the click is left unhandled.
    return false;
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return door::OwnCursorIf(pObj, pObj.state == kFallen && pName.empty());
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s05_sc04_scr_door
