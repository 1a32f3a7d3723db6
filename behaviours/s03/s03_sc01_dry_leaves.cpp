// The dry leaves in the clearance. Once set on fire they burn for good, and the library's torches are lit at them.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"
#include "behaviours/s03/torch_holder.h"

namespace qv::s03_sc01_dry_leaves {
namespace {

// KeyObject1 turns kUnlit into kBurning through CatchFire, and KeyObject2 is then used at the fire
// through Kindle, which leaves the state alone. The flame and the crackling are started when the
// leaves catch fire and again at each level load that finds them burning. Outside OnInit nothing
// sets the state back.
enum State { kUnlit, kBurning };

constexpr LevelLoop kCrackle{"QvSFX_s3_sc1_leaves_burning", "BurningSoundId"};

void OnInit(LevelObject& pObj) {
  pObj.state = kUnlit;
  pObj.data.Set("KeyObject2HintShown", true);
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state != kBurning) return;
  s03::StartFlame(pObj);
  kCrackle.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) {
  // This pairs with the Start calls in OnLevelLoad and CatchFire, so the loop does not run on
  // after the level is left.
  if (pObj.state == kBurning) kCrackle.Stop(pObj);
}

void CatchFire(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S03_SC2_HINT2");
  pObj.data.Set("KeyObject1HintShown", true);
  // The hint flags change places as the leaves catch fire: KeyObject1 has done its work, while
  // KeyObject2, marked as shown since OnInit, is of use from now on.
  pObj.data.Set("KeyObject2HintShown", false);
  pObj.state = kBurning;
  s03::StartFlame(pObj);
  ReleaseHeld(pObj);
  kCrackle.Start(pObj);
}

// Whether it catches is the torch's decision.
void Kindle(LevelObject& pObj, LevelObject& pTorch) {
  // The global is set before the torch is used, so whatever runs in UseOn already finds it true.
  cm::SetGlobalValIndirect(pObj, "TorchIgnited", true);
  pObj.data.Set("KeyObject2HintShown", true);
  UseOn(pTorch, pObj);
}

void Describe(const LevelObject& pObj) {
  if (pObj.state == kUnlit) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    Describe(pObj);
  } else if (pObj.state == kUnlit && pName == pObj.data.String("KeyObject1")) {
    CatchFire(pObj);
  } else if (pObj.state == kBurning && pName == pObj.data.String("KeyObject2")) {
    // The pointer is dereferenced untested, so a click that carries a name must also bring the
    // object it belongs to.
    Kindle(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc01_dry_leaves
