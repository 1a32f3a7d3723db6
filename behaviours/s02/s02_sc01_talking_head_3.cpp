// The shadow of one of the heads. It turns when that head does, and fades when the judge speaks.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"

namespace qv::s02_sc01_talking_head_3 {
namespace {

constexpr int kOnWall = 1;  // state

void OnLoad(LevelObject& pObj) { pObj.cell = 0; }

void OnLevelLoad(LevelObject& pObj) {
  pObj.state = kOnWall;
  pObj.cell = 0;
  pObj.drawMode = DrawMode::kCyclingCells;
}

void FadeAway(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "RemoveShadow", false);
  pObj.drawMode = DrawMode::kSimpleSpawner;
  ++pObj.state;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
}

// Each turn goes the other way than the last.
void Turn(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "TriggerShadowChange", false);
  if (pObj.data.Bool("ReverseCycle")) {
    cell_cycle::StartForwardPass(pObj);
  } else {
    cell_cycle::StartReversePass(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "RemoveShadow")) FadeAway(pObj);
  if (cm::GetGlobalBoolIndirect(pObj, "TriggerShadowChange")) Turn(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLoad = OnLoad;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s02_sc01_talking_head_3
