// The rubble and the guard room's door as seen from the approach.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s03_sc08_small_door_state {
namespace {

void Reflect(LevelObject& pObj) { pObj.cell = cm::GetGlobalIntIndirect(pObj, "ActivatorFlag_01"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s03_sc08_small_door_state
