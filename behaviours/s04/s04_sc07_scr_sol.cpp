// A tub of the solution "MixtureValue", which never runs dry.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/shared_hints.h"
#include "behaviours/s04/solutions.h"

namespace qv::s04_sc07_scr_sol {
namespace {

// Takes a click with the object named by "KeyObject", fills that mug through op::OnFill and moves
// the hints and flags on. A bare click just shows a text. Scooping leaves the state at kReady, so
// it can be done again and again.
enum State { kReady = 2 };
enum Polygon { kSolution = 1 };

void Scoop(LevelObject& pObj, LevelObject& pMug) {
  op::OnFill(pMug, pObj.data.Int("MixtureValue"));
  PlaySample(pObj, "QvSFX_s4_sc7_scoop_up_mixture");
  pObj.Hints().Retire("QV_S04_SC7_HINT5");
  cm::SetGlobalValIndirect(pObj, "SolPicked", true);
  // The heating hint waits for the cooker: a scoop taken before "RepairedCookerPlaced" is set adds
  // nothing here, a later one does.
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "RepairedCookerPlaced"), pObj, s04::kHeatSolutionHint);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return false;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  Scoop(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kReady>;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kSolution>;
}

}  // namespace qv::s04_sc07_scr_sol
