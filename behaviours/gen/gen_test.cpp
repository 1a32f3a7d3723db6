// A picture that draws itself and lets every click pass.

#include "behaviours/common/common.h"

namespace qv::gen_test {

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnDraw = DrawCurrentCell;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::gen_test
