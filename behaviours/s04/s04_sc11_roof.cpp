// The mirror room's roof, dark or with the light falling in.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s04_sc11_roof {
namespace {

void Reflect(LevelObject& pObj) { pObj.cell = cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01") ? 1 : 0; }

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s04_sc11_roof
