// The mouse hole in the wizard room, out of which the magnetised rod fishes the wrench.

#include "behaviours/common/common.h"
#include "behaviours/families/fillable.h"

namespace qv::s05_sc04_scr_mouse_hole {
namespace {

// Sorts clicks by what is held: nothing gives a description, a wrong object is refused, a rod not
// yet filled counts towards a hint, and a filled one goes to Fish. OnUpdate runs that hint and
// watches for the rod's magnetising.
constexpr cm::AutoHint kPlainRodTries{.threshold = 2};
constexpr int kMinutesBeforeHint = 4;

void OnUpdate(LevelObject& pObj) {
  // HintShown makes this happen once. Without it, KeyObjectHintShown would be cleared on each
  // later tick, even after Fish has set it.
  if (!pObj.data.Bool("HintShown") && cm::GetGlobalBoolIndirect(pObj, "RodMagnetised")) {
    pObj.data.Set("KeyObjectHintShown", false);
    pObj.data.Set("HintShown", true);
  }
  cm::AutoHintUpdate(pObj, kPlainRodTries);
}

void Fish(LevelObject& pObj, LevelObject& pRod) {
  pObj.data.Set("KeyObjectHintShown", true);
  UseOn(pRod, pObj);
  ReleaseHeld(pObj);
  PlayOwnSample(pObj, "KeyUsedSfxId");
  pObj.Hints().Retire("QV_S05_SC4_HINT1");
  // With no polygon left on, the hole takes no second rod.
  pObj.polygons.DisableAll();
  cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4", kEventDisplayMode);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pName != pObj.data.String("KeyObject")) {
    return Refuse(pObj);
  } else if (op::IsFilled(*pActorObj)) {
    Fish(pObj, *pActorObj);
  } else {
    cm::AutoHintShow(pObj, {"InfoStr2", "InfoTime2"}, {"InfoStr3", "InfoTime3"}, kMinutesBeforeHint, kPlainRodTries);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s05_sc04_scr_mouse_hole
