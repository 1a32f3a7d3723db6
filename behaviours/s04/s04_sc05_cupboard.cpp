// The drawing room's cupboard. One click opens it, without a sound, and another empties it.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s04_sc05_cupboard {
namespace {

enum State { kShut, kOpening, kOpen, kEmpty };
enum Polygon { kDoor, kContent };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kOpening || IsFading(pObj) || !cm::EndCellMulti(pObj)) return;
  pObj.state = kOpen;
  pObj.polygons.PassOn(kDoor);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kShut) {
    pObj.state = kOpening;
    cm::NextCellMulti(pObj);
  } else if (pObj.state == kOpen && TakeContent(pObj)) {
    pObj.state = kEmpty;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kShut>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorIn<kOpen>;
}

}  // namespace qv::s04_sc05_cupboard
