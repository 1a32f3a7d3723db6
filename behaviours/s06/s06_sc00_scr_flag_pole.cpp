// The flag pole. One blow of the pick axe brings it down, and then it can be taken.

#include "behaviours/common/common.h"
#include "behaviours/s06/obstacle.h"

namespace qv::s06_sc00_scr_flag_pole {
namespace {

// The end of a fade leads from kFalling to kBroken and from kBeingTaken to kEmptied, so each
// moving state must stand right before its resting one.
enum State { kStanding, kFalling, kBroken, kBeingTaken, kEmptied };

void OnInit(LevelObject& pObj) {
  pObj.state = kStanding;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  // Both fades end here, but the polygon comes back for the fallen pole and stays off once it has
  // been taken.
  if (AdvanceAfterFade(pObj)) pObj.polygons.Set(0, pObj.state == kBroken);
}

// The spawn is tried in kBroken alone, and the flag, state and picture change after it succeeds.
// If it fails, the pole still lies there for another click.
void Touch(LevelObject& pObj) {
  if (pObj.state == kStanding) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kBroken && SpawnHere(pObj)) {
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
    pObj.state = kBeingTaken;
    pObj.polygons.Disable(0);
    FadeToNextCell(pObj);
    PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  }
}

// The tool stays on the pointer.
void Hit(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S06_SC0_HINT2");
  pObj.state = kFalling;
  pObj.data.Set("HintAlreadyShown", false);
  s06::obstacle::Crumble(pObj);
  s06::obstacle::RaiseDust(pObj, "s06_sc00_scr_flag_pole_dust");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  // The right tool is let go once the pole has been hit, while a wrong object was already refused
  // above.
  if (pObj.state != kStanding) return s06::obstacle::TurnToolAway(pObj);
  Hit(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kBroken>;
}

}  // namespace qv::s06_sc00_scr_flag_pole
