// The holder of the blue powder. It gives one, and stays behind empty.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s01_sc10_blue_powder {
namespace {

constexpr int kEmpty = 2;

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  FadeToNextCell(pObj);
  pObj.state = kEmpty;
  pObj.polygons.DisableAll();
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnUpdate = DoNothing;
}

}  // namespace qv::s01_sc10_blue_powder
