// The laboratory's table. It adds to the magic field's steps the hints, and a flag that lets the dispel spell be cast.

#include "behaviours/common/common.h"
#include "behaviours/s01/magic_field.h"

namespace qv::s01_sc01_table {
namespace {

namespace magic_field = s01::magic_field;
using enum magic_field::State;

// The table passes through the states of the magic field: a click on the stone starts things off,
// OnUpdate reveals the field once the stone rests and removes it once it is dispelled, and then
// Take hands out what lay there. Clicks that Take does not handle go on to magic_field::OnClick.
void OnInit(LevelObject& pObj) {
  pObj.state = kStoneInPlace;
  pObj.cell = 0;
  pObj.data.Set("HintAlreadyShown", true);
  pObj.Hints().Add({"QV_S01_SC1_HINT00", 1, {"sc1_scr_table", 0}});
}

void OnUpdate(LevelObject& pObj) {
  if (magic_field::HasStoneComeToRest(pObj)) {
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
    magic_field::RevealField(pObj);
  } else if (magic_field::IsFieldDispelled(pObj)) {
    pObj.Hints().Retire("QV_S01_SC1_HINT1");
    pObj.data.Set("HintAlreadyShown", false);
    magic_field::RemoveField(pObj);
  }
}

void Take(LevelObject& pObj, int pPolyNum) {
  // If nothing could be given, the table stays as it was and the player can click again.
  if (!magic_field::GiveObject(pObj, pPolyNum)) return;
  pObj.discovered = true;
  pObj.Effect().Stop();
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() && pObj.state == kFieldGone) {
    Take(pObj, pPolyNum);
    return true;
  }
  if (pName.empty() && pObj.state == kStoneInPlace) {
    pObj.Hints().Retire("QV_S01_SC1_HINT00");
    pObj.tickCounter = 0;
  }
  return magic_field::OnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  // Neither the polygon nor a carried object matters here, only the state.
  return CursorIf(pObj.state == kFieldStands || pObj.state == kFieldGone, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  magic_field::Setup(pTable);
  // Setup comes first, so that these handlers replace those it may have put in the table.
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc01_table
