// A second place at the front desk where a torch can stand. Its state counts the takes and the puts, so it is even
// while a torch stands there, and its cell is that torch's state.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc04_torch_temp {
namespace {

namespace holder = s03::torch_holder;

constexpr int kEmptyCell = 3;
constexpr int kHighestCount = 20;

bool HoldsTorch(const LevelObject& pObj) { return pObj.state % 2 == 0; }

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state > kHighestCount) pObj.state %= 2;
}

void TakeTorch(LevelObject& pObj) {
  if (!holder::HandOutTorch(pObj)) return;
  FadeToCell(pObj, kEmptyCell);
  ++pObj.state;
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void PutTorch(LevelObject& pObj, LevelObject& pTorch) {
  ++pObj.state;
  UseOn(pTorch, pObj);  // which writes "CurrentState"
  FadeToCell(pObj, pObj.data.Int("CurrentState"));
  if (!holder::HoldsBurningTorch(pObj)) return;
  s03::StartFlame(pObj);
  holder::AddShare(pObj);
  pObj.polygons.PassOn(holder::kSocket);
}

void Smother(LevelObject& pObj, LevelObject& pPouch) {
  UseOn(pPouch, pObj);
  holder::RemoveShare(pObj);
  FadeToCell(pObj, s03::kTorchReady);
  pObj.Effect().StopAtOnce();
  pObj.polygons.DisableAll();
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    if (pPolyNum != holder::kSocket || !HoldsTorch(pObj)) return Refuse(pObj);
    TakeTorch(pObj);
  } else if (holder::IsSand(pObj, pName, pPolyNum)) {
    Smother(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject1") && pPolyNum == holder::kSocket && !HoldsTorch(pObj)) {
    PutTorch(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(HoldsTorch(pObj) && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s03_sc04_torch_temp
