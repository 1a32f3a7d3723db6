// The wheel of the steel almirah. It rolls only with the arcade machine's ball as its bearing.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s04_sc05_inv_iron_wheel {
namespace {

enum State { kBare, kWithBearing };  // and its cell

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  if (cm::GetGlobalBoolIndirect(pObj, "BallBearing")) pObj.state = pObj.cell = kWithBearing;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  const bool takesBearing = !pName.empty() && pName == pObj.data.String("KeyObject") && pObj.state == kBare;
  if (!takesBearing) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  cm::SetGlobalValIndirect(pObj, "BallBearing", true);
  carried::Combine(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc05_inv_iron_wheel
