// The lock on the front door, which drops off when the combination is solved.

#include "behaviours/common/common.h"

namespace qv::s04_sc03_door_lock {
namespace {

enum State { kShut, kOpening, kGone };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kShut && cm::GetGlobalBoolIndirect(pObj, "ChestIsOpen")) {
    pObj.state = kOpening;
    cm::NextCellMulti(pObj);
    pObj.Hints().Retire("QV_S04_SC3_HINT1");
    PlaySample(pObj, "QvSFX_s4_sc3_Door_Unlocks");
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kGone;
    pObj.drawMode = DrawMode::kFadeAppearDisappear;
    pObj.data.Set("DisappearEnd", kGone);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kShut>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<DoNothing>;
}

}  // namespace qv::s04_sc03_door_lock
