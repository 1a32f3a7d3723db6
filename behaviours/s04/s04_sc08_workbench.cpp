// The workbench, where the motherboard is repaired. It gives the board back when the panel closes, repaired or not.

#include "behaviours/common/common.h"
#include "behaviours/s04/returning_part.h"

namespace qv::s04_sc08_workbench {
namespace {

// Takes the board in for a repair panel and hands it back. OfferBoard adds 20 to the state and
// opens the panel; OnUpdate waits for "ReturnMobo", spawns the board and takes the 20 off again.
// An unrepaired board leaves the bench free for another try, while a repaired one disables its
// polygons.
constexpr int kStatesPerBoard = 20;  // the state is 0 while the bench is free

bool IsBoardRepaired(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "BoardRepaired"); }

void OnUpdate(LevelObject& pObj) {
  // SpawnHere comes last because it acts: it runs when a board is in and the flag is set. If it
  // fails, both stay as they are and the next update tries again.
  if (pObj.state < kStatesPerBoard || !pObj.data.Bool("ReturnMobo") || !SpawnHere(pObj)) return;
  pObj.data.Set("ReturnMobo", false);
  pObj.state -= kStatesPerBoard;
  if (!IsBoardRepaired(pObj)) return;
  cm::GetShowInfo(pObj, "InfoStr", "InfoTime", kEventDisplayMode);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  pObj.Hints().Retire(s04::returning_part::kBoardHint.id);
  cm::SetGlobalValIndirect(pObj, "HintDisabled", true);
  pObj.polygons.DisableAll();
}

void OfferBoard(LevelObject& pObj, LevelObject& pBoard) {
  if (IsBoardRepaired(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr", "InfoTime");
    ReleaseHeld(pObj);
    return;
  }
  pObj.state += kStatesPerBoard;
  UseOn(pBoard, pObj);
  pObj.Panels().OpenBoardRepair(pObj, pObj.data.String("BoardRepaired"));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    const bool nudge = IsCasualMode(pObj) && cm::GetGlobalBoolIndirect(pObj, "SetFlag1");
    cm::GetShowInfo(pObj, nudge ? "InfoStr2" : "InfoStr1", "InfoTime1");
    return false;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  OfferBoard(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc08_workbench
