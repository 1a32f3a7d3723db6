// A leaf outside the house, which sways between two cells at an uneven pace.

#include "behaviours/common/common.h"

namespace qv::s02_sc00_leaf {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.cell = 0;
  pObj.tickCounter = 0;
}

void OnLevelLoad(LevelObject& pObj) { pObj.tickCounter = 0; }

// The state is the cell towards which it fades.
void OnUpdate(LevelObject& pObj) {
  if (IsFading(pObj)) return;
  pObj.state = pObj.state == 0 ? 1 : 0;
  FadeToCell(pObj, pObj.state, QvFadeAnotherTimeShort + pObj.Game().Random(1, 30));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s02_sc00_leaf
