// A plain cupboard of the storage. Once it has risen, a click opens it, and it stays open wherever it goes.

#include "behaviours/common/common.h"
#include "behaviours/s06/cupboard.h"

namespace qv::s06_sc06_scr_cupboard {
namespace {

using namespace s06::cupboard;

void OnLevelLoad(LevelObject& pObj) {
  if (IsDueToSink(pObj)) {
    ShowSunk(pObj);
  } else {
    ShowRisenIfDue(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpening) {
    FinishOpening(pObj);
  } else {
    Travel(pObj, "OpenCell");
  }
  if (IsDueToSink(pObj)) StartSinking(pObj);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kRisen) StartOpening(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kSunk>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s06_sc06_scr_cupboard
