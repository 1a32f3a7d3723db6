// The holder of the workshop's own lathe. It takes a rod, runs the cut forward and back, and gives the cut rod. Before
// the start it gives the uncut one back.

#include "behaviours/common/common.h"
#include "behaviours/s04/lathe.h"
#include "behaviours/s04/turning.h"

namespace qv::s04_sc08_lathe_holder {
namespace {

namespace lathe = s04::lathe;
namespace turning = s04::turning;

enum State { kEmptying = -1, kEmpty, kTakingRod, kHoldingRod, kCutting, kReturning, kHoldingCutRod };
enum Cell { kWithoutRod, kWithRod };

void StartCut(LevelObject& pObj) {
  pObj.drawMode = DrawMode::kCyclingCells;
  pObj.polygons.Disable(0);
  lathe::Advance(pObj);
  turning::StartFromCurrentCell(pObj);
  pObj.state = kCutting;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kEmptying || pObj.state == kTakingRod) {
    AdvanceAfterFade(pObj);
  } else if (pObj.state == kHoldingRod && lathe::Run(pObj) == lathe::kStarted) {
    StartCut(pObj);
  } else if (pObj.state == kCutting && turning::TurnBackAtEnd(pObj)) {
    pObj.state = kReturning;
  } else if (pObj.state == kReturning && turning::ComeToRest(pObj, "RodPresentCell")) {
    pObj.state = kHoldingCutRod;
    lathe::Advance(pObj);
  }
}

void TakeRod(LevelObject& pObj, LevelObject& pRod) {
  UseOn(pRod, pObj);
  FadeToCell(pObj, kWithRod);
  pObj.state = kTakingRod;
  lathe::SetRun(pObj, lathe::kRodIn);
}

// The cut rod has the size that is chosen now, whichever was chosen at the start.
void GiveRod(LevelObject& pObj) {
  const bool cut = pObj.state == kHoldingCutRod;
  if (cut) cm::SetGlobalValIndirect(pObj, "RodWeightTransferred", cm::GetGlobalIntIndirect(pObj, "RodWeightButton"));
  if (!SpawnHere(pObj, cut ? "SpawnObject1" : "SpawnObject2")) return;
  FadeToCell(pObj, kWithoutRod);
  pObj.state = kEmptying;
  lathe::SetRun(pObj, lathe::kNoRod);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    if (!lathe::CanHandOut(pObj)) return false;
    GiveRod(pObj);
    return true;
  }
  const bool isRod = pName == pObj.data.String("KeyObject1") || pName == pObj.data.String("KeyObject2");
  if (!isRod || pObj.state != kEmpty) return Refuse(pObj);
  TakeRod(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kHoldingRod>;
}

}  // namespace qv::s04_sc08_lathe_holder
