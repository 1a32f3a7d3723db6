// A chest that a carried key unlocks and that then gives one object.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::gen_chest {
namespace {

// The order matters: Touch takes every state before kOpen as not yet open.
enum State { kLocked, kOpening, kOpen, kEmptied };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpening && !IsFading(pObj)) pObj.state = kOpen;
}

void Touch(LevelObject& pObj) {
  if (pObj.state < kOpen) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kOpen && TakeContent(pObj)) {
    pObj.state = kEmptied;
  }
}

void Unlock(LevelObject& pObj, LevelObject& pKey, int pPolyNum) {
  // Leaves kLocked at once, so a second click with the key during the fade is refused in OnClick
  // instead of using the key again.
  pObj.state = kOpening;
  pObj.polygons.PassOn(pPolyNum);
  FadeToNextCell(pObj);
  UseOn(pKey, pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);

  if (pObj.state == kLocked) {
    Unlock(pObj, *pActorObj, pPolyNum);
  } else {
    // The right key, but the chest is no longer locked: the key is not used up here.
    RefuseAndRelease(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kLocked>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  // The grab cursor belongs to kOpen alone, the one state in which a click can give the object.
  pTable.GetCursorInfo = GrabCursorIn<kOpen>;
}

}  // namespace qv::gen_chest
