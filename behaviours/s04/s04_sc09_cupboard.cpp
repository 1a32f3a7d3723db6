// The kitchen's cupboard, which two blows of the hammer break open.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s04/hammer_work.h"

namespace qv::s04_sc09_cupboard {
namespace {

// Opens in two blows and then gives up its content. Strike raises the state from 0 to 1 or from 2
// to 3 and switches the door off; OnUpdate raises it again when the fade ends and switches on what
// can be clicked next.
enum State { kClosed, kSplitting, kCracked, kBreaking, kOpen };
enum Polygon { kDoor, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kClosed;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  if (!AdvanceAfterFade(pObj)) return;
  // At 2 the door can be struck again; at 4 it stays off and the content takes over.
  pObj.polygons.Set(kDoor, pObj.state == kCracked);
  if (pObj.state == kOpen) pObj.polygons.Enable(kContent);
}

// The hammer stays on the pointer for the second blow.
void Strike(LevelObject& pObj, LevelObject& pHammer) {
  ++pObj.state;
  pObj.Hints().Retire("QV_S04_SC9_HINT4");
  if (pObj.state == kBreaking) {
    pObj.data.Set("HintAlreadyShown", false);
    s04::FinishHammerWork(pObj, pHammer);
  }
  pObj.polygons.Disable(kDoor);
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_s4_sc9_hammer_hits_wood");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  // States 1 and 3 do not count, so a blow during a fade is refused.
  const bool onShutDoor = pPolyNum == kDoor && (pObj.state == kClosed || pObj.state == kCracked);
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject") || !onShutDoor) return Refuse(pObj);
    Strike(pObj, *pActorObj);
  } else if (onShutDoor) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pPolyNum == kContent && pObj.state == kOpen && SpawnHere(pObj)) {
    ShowEmptied(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kOpen>;
}

}  // namespace qv::s04_sc09_cupboard
