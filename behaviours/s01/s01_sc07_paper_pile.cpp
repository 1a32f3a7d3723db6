// The pile of paper in the arcane study. Every click gives a raw sheet, and it never runs out.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s01_sc07_paper_pile {
namespace {

void TakeSheet(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnClick = OnBareClick<TakeSheet>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s01_sc07_paper_pile
