// The almirah as seen from the hall.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s00_sc06_drawer_out {
namespace {

void Reflect(LevelObject& pObj) { pObj.cell = cm::GetGlobalIntIndirect(pObj, "ActivatorFlag"); }

}  // namespace

void Define(BehaviourTable& pTable) { state_mirror::Setup<Reflect>(pTable); }

}  // namespace qv::s00_sc06_drawer_out
