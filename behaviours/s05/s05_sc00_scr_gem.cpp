// A gem at the entrance that shows what one holder of the stone circle holds.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s05_sc00_scr_gem {
namespace {

void Reflect(LevelObject& pObj) { pObj.cell = cm::GetGlobalIntIndirect(pObj, "ActivatorFlag1"); }

}  // namespace

void Define(BehaviourTable& pTable) { state_mirror::Setup<Reflect>(pTable); }

}  // namespace qv::s05_sc00_scr_gem
