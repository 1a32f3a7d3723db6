// The pouch from the drawer. The first click opens it and gives what it held; filled with sand, it puts three torches
// out.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s03_sc07_pouch {
namespace {

// Counts its own life in the state: closed, empty, then three uses of the sand. OnClick handles
// only the opening and leaves other clicks to the common key handler. OnUse serves both for the
// filling and for each pouring.
enum State { kClosed, kEmpty, kThreeUsesLeft, kTwoUsesLeft, kOneUseLeft };
enum Cell { kEmptyCell = 1, kFilledCell };

void LabelAsEmpty(LevelObject& pObj) {
  pObj.data.Set("ObjectName", pObj.data.String(IsCasualMode(pObj) ? "ObjectName2" : "ObjectName1"));
}

void OnLevelLoad(LevelObject& pObj) {
  // The label depends on the game mode, so it is worked out again on each load.
  if (pObj.state == kEmpty) LabelAsEmpty(pObj);
}

void Open(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  pObj.state = kEmpty;
  LabelAsEmpty(pObj);
  FadeToCell(pObj, kEmptyCell);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!pName.empty() || pObj.state != kClosed) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  Open(pObj);
  return true;
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  // The drawer raises SandFilled before it uses the pouch on itself, so that this use counts as
  // the filling.
  if (pObj.state == kEmpty && cm::GetGlobalBoolIndirect(pObj, "SandFilled")) {
    pObj.state = kThreeUsesLeft;
    pObj.data.Set("ObjectName", pObj.data.String("ObjectName3"));
    FadeToCell(pObj, kFilledCell);
  } else if (pObj.state == kOneUseLeft) {
    carried::OnUse(pObj, pActingObj);
  } else {
    // Relies on the order of the enum. Filled, the state is 2; the first use makes it 3 and the
    // second 4, which is kOneUseLeft, so the third goes to carried::OnUse.
    ++pObj.state;
    PlaySample(pObj, "QvSFX_gen_ObjectUsed");
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc07_pouch
