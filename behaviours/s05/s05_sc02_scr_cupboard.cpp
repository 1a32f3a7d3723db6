// The cupboard in the keeper's chamber. The invisible spell makes it fade away and lays the strong boxes bare.

#include "behaviours/common/common.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc02_scr_cupboard {
namespace {

enum State { kStanding = 1, kFadingAway, kGone };

void OnInit(LevelObject& pObj) {
  pObj.state = kStanding;
  cm::SetGlobalValIndirect(pObj, "AllowScrollCasting", true);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kStanding && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) {
    s05::Disappear(pObj, kFadingAway);
    pObj.polygons.DisableAll();
  } else if (pObj.state == kFadingAway && !IsFading(pObj)) {
    pObj.state = kGone;
    cm::SetGlobalValIndirect(pObj, "Set_Flag", true);
  }
}

void Describe(LevelObject& pObj) { cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Describe>;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s05_sc02_scr_cupboard
