// A pressure plate. Its flag holds while either of two stones lies on it, and the stone can be taken off again.

#include "behaviours/common/common.h"

namespace qv::s06_sc04_scr_pressure_plate {
namespace {

enum State { kEmpty, kPuttingDown, kWeighted, kLifting };

void MoveStone(LevelObject& pObj, State pRun) {
  const bool down = pRun == kPuttingDown;
  pObj.state = pRun;
  pObj.data.Set("LastCell", pObj.data.Int(down ? "StonePlaced" : "StonePicked"));
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(0);
  PlaySample(pObj, "QvSFX_s3_sc2_stone_moved");
  cm::SetGlobalValIndirect(pObj, "SetShowFlag", down ? 1 : 0);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kPuttingDown && pObj.state != kLifting) return;
  if (IsFading(pObj) || !cm::EndCellMulti(pObj)) return;
  const bool weighted = pObj.state == kPuttingDown;
  pObj.state = weighted ? kWeighted : kEmpty;
  pObj.polygons.Enable(0);
  if (!weighted) pObj.cell = 0;
  cm::SetGlobalValIndirect(pObj, "SetFlag1", weighted);
}

// The plate always gives the same object back, whichever stone was put on it.
bool Touch(LevelObject& pObj) {
  if (pObj.state == kEmpty) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pObj.state != kWeighted) return false;
  if (SpawnHere(pObj, "SpawnObject1")) MoveStone(pObj, kLifting);
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) return Touch(pObj);
  const bool isStone = pName == pObj.data.String("KeyObject1") || pName == pObj.data.String("KeyObject2");
  if (!isStone || pObj.state != kEmpty) return Refuse(pObj);
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("KeyObject2HintShown", true);
  UseOn(*pActorObj, pObj);
  MoveStone(pObj, kPuttingDown);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kEmpty>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kWeighted>;
}

}  // namespace qv::s06_sc04_scr_pressure_plate
