// A flag at the entrance that waves until a stage flag takes it away.

#include "behaviours/common/common.h"
#include "behaviours/s06/waving_flag.h"

namespace qv::s06_sc00_scr_flag_anime_1 {
namespace {

using namespace s06::waving_flag;

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kWaving && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    pObj.drawMode = DrawMode::kFadeAppearDisappear;
    pObj.state = kFadingAway;
    FadeOut(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kFadingAway && !IsFading(pObj)) {
    pObj.state = kGone;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s06_sc00_scr_flag_anime_1
