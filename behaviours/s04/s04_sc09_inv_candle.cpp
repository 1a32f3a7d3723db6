// The candle. Once lit it burns on in the bar, and a drilled key can be pressed into its wax.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/paired_hint.h"

namespace qv::s04_sc09_inv_candle {
namespace {

enum State { kUnlit, kLit };

constexpr std::string_view kFlame = "s04_sc9_inv_candle_fire";

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

// The flame goes out at a level change, at a load and at the end of every flight.
void OnUpdate(LevelObject& pObj) {
  carried::OnUpdate(pObj);
  if (pObj.state == kLit && !pObj.Effect().IsRunning() && !pObj.data.Bool("Used")) pObj.Effect().Start(kFlame);
}

void OnLevelExit(LevelObject& pObj) {
  if (IsCasualMode(pObj)) carried::DestroyOnLevelExit(pObj);
}

// The drilled key takes only a little wax, and leaves the candle in the bar.
void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  if (pActingObj == nullptr || pActingObj->name != "sc07_inv_processed_key") {
    carried::OnUse(pObj, pActingObj);
    pObj.Effect().Stop();
  } else {
    paired_hint::AddOnce(pObj, {"QV_S04_SC8_HINT4", 8, {"sc07_inv_processed_wax_key", 0}});
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject1"))
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  UseOn(*pActorObj, pObj);
  ++pObj.state;
  pObj.Effect().Start(kFlame);
  cm::SetGlobalValIndirect(pObj, "PutInFire", true);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc09_inv_candle
