// The light in the fuse box, which shows whether the house has power.

#include "behaviours/common/common.h"
#include "behaviours/s04/fuse_box.h"

namespace qv::s04_sc04_scr_light {
namespace {

namespace fuse_box = s04::fuse_box;

enum State { kOff = fuse_box::kShown, kOn };
enum Cell { kDark, kLit };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state < kOff) {
    fuse_box::Appear(pObj);
    return;
  }
  const bool power = cm::GetGlobalBoolIndirect(pObj, "ElectricityActive");
  if (power == (pObj.state == kOn)) return;
  pObj.state = power ? kOn : kOff;
  FadeToCell(pObj, power ? kLit : kDark);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<fuse_box::kHidden>;
  pTable.OnUpdate = OnUpdate;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOff>;
}

}  // namespace qv::s04_sc04_scr_light
