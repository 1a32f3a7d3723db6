// A distant view of a plate, a lever or a set of bars, as it stood when this level was entered.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s06_sc04_scr_show {
namespace {

void Reflect(LevelObject& pObj) { pObj.cell = cm::GetGlobalIntIndirect(pObj, "ShowFlag"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.OnInit = DoNothing;
}

}  // namespace qv::s06_sc04_scr_show
