// The sanctum's bottle. It is filled at the cauldron, and a click on it in the bar then drinks the potion.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/fillable.h"
#include "behaviours/s01/journal.h"

namespace qv::s01_sc09_bottle {
namespace {

// A flag in the level data, cleared by OnInit and set by OnUse, decides both what a click does and
// what the IsFilled operation answers.
bool IsFilled(LevelObject& pObj) { return pObj.data.Bool("BottleFilled"); }

void OnInit(LevelObject& pObj) {
  pObj.data.Set("BottleFilled", false);
  carried::OnInit(pObj);
}

void OnUse(LevelObject& pObj, LevelObject*) {
  pObj.data.Set("BottleFilled", true);
  FadeToNextCell(pObj);
  // From here on the object goes by the name stored under ObjectName1, so the filling changes its
  // label as well as its cell.
  pObj.data.Set("ObjectName", pObj.data.String("ObjectName1"));
}

void Drink(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  cm::LeaveBar(pObj);
  s01::HintAtJournal(pObj, "QV_S01_SC7_HINT01");
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  // An empty bottle, or a click with a held object, gets the ordinary key handling.
  if (!pName.empty() || !IsFilled(pObj)) return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  // A click while the bottle still moves is swallowed without drinking.
  if (!pObj.position.IsMoving()) Drink(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnClick;
  pTable.Offer(op::IsFilled, IsFilled);
}

}  // namespace qv::s01_sc09_bottle
