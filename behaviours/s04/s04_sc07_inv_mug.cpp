// The mug, which carries one solution. It comes empty from the shelf, and full from a cooker. Its cell is the value of
// its solution, unheated.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s04/solutions.h"

namespace qv::s04_sc07_inv_mug {
namespace {

namespace solution = s04::solution;

enum State { kNew, kChanging, kResting };

// The cooker leaves its value in the flag in the click that asks for the mug.
void TakeOverSolution(LevelObject& pObj) {
  const int value = cm::GetGlobalIntIndirect(pObj, "SpawnMugWith");
  if (value <= solution::kNone) return;
  pObj.state = kResting;
  pObj.data.Set("SolutionContained", value);
  pObj.cell = solution::Unheated(value);
  cm::SetGlobalValIndirect(pObj, "SpawnMugWith", solution::kNone);
}

void OnInit(LevelObject& pObj) {
  pObj.cell = solution::kNone;
  pObj.data.Set("SolutionContained", solution::kNone);
  carried::OnInit(pObj);
  TakeOverSolution(pObj);
}

void OnUpdate(LevelObject& pObj) {
  AdvanceAfterFade(pObj);
  carried::OnUpdate(pObj);
}

void OnFill(LevelObject& pObj, int pValue) {
  pObj.state = kChanging;
  FadeToCell(pObj, pValue);
  pObj.data.Set("SolutionContained", pValue);
}

void OnPour(LevelObject& pObj) { OnFill(pObj, solution::kNone); }

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(op::OnFill, OnFill);
  pTable.Offer(op::OnPour, OnPour);
}

}  // namespace qv::s04_sc07_inv_mug
