// The laboratory's table. It adds to the magic field's steps the hints, and a flag that lets the dispel spell be cast.

#include "behaviours/common/common.h"
#include "behaviours/s01/magic_field.h"

namespace qv::s01_sc01_table {
namespace {

using enum s01::magic_field::State;

void OnInit(LevelObject& pObj) {
  pObj.state = kStoneInPlace;
  pObj.cell = 0;
  pObj.data.Set("HintAlreadyShown", true);
  pObj.Hints().Add({"QV_S01_SC1_HINT00", 1, {"sc1_scr_table", 0}});
}

void OnUpdate(LevelObject& pObj) {
  const int before = pObj.state;
  s01::magic_field::OnUpdate(pObj);
  if (pObj.state == before) return;
  if (pObj.state == kFieldStands) {
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  } else {
    pObj.Hints().Retire("QV_S01_SC1_HINT1");
    pObj.data.Set("HintAlreadyShown", false);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  const int before = pObj.state;
  if (pName.empty() && before == kStoneInPlace) {
    pObj.Hints().Retire("QV_S01_SC1_HINT00");
    pObj.tickCounter = 0;
  }
  const bool taken = s01::magic_field::OnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  if (before == kFieldGone && pObj.state == kEmptied) {
    pObj.discovered = true;
    pObj.Effect().Stop();
  }
  return taken;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return CursorIf(pObj.state == kFieldStands || pObj.state == kFieldGone, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s01::magic_field::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc01_table
