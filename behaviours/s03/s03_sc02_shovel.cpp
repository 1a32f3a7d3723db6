// The shovel. Its first use breaks the handle; mended, it lasts for two strokes at the rubble and for the big pulley.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s03_sc02_shovel {
namespace {

// The state doubles as a count of uses. The first use takes kSound to kBreaking, and Break sets
// kBroken within the same call. Counted from kMended, which is 3, further uses give 4, 5 and 6,
// and 6 is kUsedUp, where the shovel vanishes. The global behind "HandleBroken" stops the counting
// until Mend clears it.
enum State { kSound, kBreaking, kBroken, kMended, kUsedUp = 6 };

void OnInit(LevelObject& pObj) {
  pObj.cell = 0;
  carried::OnInit(pObj);
}

void OnLoad(LevelObject& pObj) {
  if (pObj.state == kSound) pObj.cell = 0;
}

void Break(LevelObject& pObj) {
  pObj.state = kBroken;
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
  cm::SetGlobalValIndirect(pObj, "HandleBroken", true);
  // The broken shovel goes by its second name until Mend puts "ObjectName1" back.
  pObj.data.Set("ObjectName", pObj.data.String("ObjectName2"));
  FadeToNextCell(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  // A use with the broken handle must not count, or the state would run on from kBroken without
  // any mending.
  if (!cm::GetGlobalBoolIndirect(pObj, "HandleBroken")) ++pObj.state;
  if (pObj.state == kBreaking) Break(pObj);
  if (pObj.state == kUsedUp) carried::Vanish(pObj, pActingObj);
  carried::PlayUsedSample(pObj);
}

void Mend(LevelObject& pObj, LevelObject& pPiece) {
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  cm::SetGlobalValIndirect(pObj, "HandleBroken", false);
  carried::Combine(pObj, pPiece);
  pObj.data.Set("ObjectName", pObj.data.String("ObjectName1"));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  // Mending needs the broken state and the right piece in hand. Every other click gets the usual
  // handling of a carried item.
  if (pName.empty() || pObj.state != kBroken || pName != pObj.data.String("KeyObject1")) {
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  }
  Mend(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc02_shovel
