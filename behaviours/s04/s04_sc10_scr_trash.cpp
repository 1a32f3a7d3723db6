// The dustbin under the key drill.

#include "behaviours/common/common.h"
#include "behaviours/families/dustbin.h"
#include "behaviours/s04/rod.h"

namespace qv::s04_sc10_scr_trash {
namespace {

// Builds the bin anew on each click, with the list length read from the object's data at that
// moment, and leaves the whole answer to it. A used rod is met with DoNothing.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  const Dustbin bin{.listLength = pObj.data.Int("NumberOfObjects"), .suffixKey = "InfoStr3"};
  return bin.OnClick(pObj, pName, pActorObj, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnClick = OnClick;
  pTable.Offer(op::OnRodUsed, DoNothing);
}

}  // namespace qv::s04_sc10_scr_trash
