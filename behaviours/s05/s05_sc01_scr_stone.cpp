// The magnetic stone in the stone circle. It magnetises the rod, and goes dead with the planar spell.

#include "behaviours/common/common.h"
#include "behaviours/families/fillable.h"

namespace qv::s05_sc01_scr_stone {
namespace {

// The "Deactivated" mark lets the shutdown run once, even if the spell's flag stays set.
void OnUpdate(LevelObject& pObj) {
  if (pObj.data.Bool("Deactivated") || !cm::GetGlobalBoolIndirect(pObj, "PlanarStorageSpell")) return;
  pObj.polygons.DisableAll();
  pObj.Hints().Retire("QV_S05_SC4_HINT3");
  pObj.data.Set("Deactivated", true);
}

// A rod that is already magnetised is refused and released. Otherwise UseOn brings the stone to
// the rod, whose own OnUse sets "Inked". That is what op::IsFilled reads here on a second try.
void Magnetise(LevelObject& pObj, LevelObject& pRod) {
  if (op::IsFilled(pRod)) {
    RefuseWith(pObj, "InfoStr2", "InfoTime2");
    ReleaseHeld(pObj);
    return;
  }
  pObj.Hints().Retire("QV_S05_SC1_HINT1");
  UseOn(pRod, pObj);
  ReleaseHeld(pObj);
  cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3", kEventDisplayMode);
}

// With the object named by "KeyObject" in hand, pActorObj must not be null. Any other held object
// is refused.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pName == pObj.data.String("KeyObject")) {
    Magnetise(pObj, *pActorObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s05_sc01_scr_stone
