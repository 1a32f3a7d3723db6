// The antagonist on the floor, who fades in as the standing figure falls.

#include "behaviours/common/common.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc01_scr_morvek_dead {
namespace {

enum State { kHidden, kAppearing, kLying };

void Reset(LevelObject& pObj) { s07::ResetFigure(pObj, DrawMode::kFadeAppearDisappear); }

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeLong);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kLying;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = Reset;
  pTable.OnLevelLoad = Reset;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s07_sc01_scr_morvek_dead
