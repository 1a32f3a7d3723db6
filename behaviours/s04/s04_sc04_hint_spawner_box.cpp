// A small box inside the fuse box, which holds one object.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s04/fuse_box.h"

namespace qv::s04_sc04_hint_spawner_box {
namespace {

namespace fuse_box = s04::fuse_box;

// Gives up its one object to a bare-handed click once fuse_box::Appear has returned true and
// polygon 0 is enabled. Since kFull equals fuse_box::kShown, the states below it belong to the
// appearing and those from it on to AdvanceAfterFade.
enum State { kFull = fuse_box::kShown, kEmptying, kEmpty };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state >= kFull) {
    AdvanceAfterFade(pObj);
  } else if (fuse_box::Appear(pObj)) {
    pObj.polygons.Enable(0);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return false;
  if (pObj.state != kFull) return Refuse(pObj);
  // A failed take leaves the state at kFull, so another click can try again.
  if (TakeContent(pObj)) pObj.state = kEmptying;
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<fuse_box::kHidden>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kFull>;
}

}  // namespace qv::s04_sc04_hint_spawner_box
