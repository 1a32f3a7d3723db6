// The two clamps that hold the wizard room's door shut, one to a polygon. The wrench takes them off in either order.

#include "behaviours/common/common.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc04_scr_clamps {
namespace {

enum State { kBothOn, kFirstComingOff, kOneLeft, kSecondComingOff, kGone };

constexpr cm::AutoHint kBareTries{.threshold = 3};
constexpr int kMinutesBeforeHint = 4;

void OnUpdate(LevelObject& pObj) {
  cm::AutoHintUpdate(pObj, kBareTries);
  if (AdvanceAfterFade(pObj) && pObj.state == kGone) cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
}

// The wrench stays on the pointer after the first clamp, so the second can come while that one is still fading.
void TakeOff(LevelObject& pObj, LevelObject& pWrench, int pClamp) {
  pObj.polygons.Disable(pClamp);
  pObj.Hints().Retire("QV_S05_SC4_HINT2");
  if (pObj.state == kBothOn) {
    pObj.state = kFirstComingOff;
    FadeToCell(pObj, pObj.cell + pClamp + 1);
  } else {
    UseOn(pWrench, pObj);
    pObj.drawMode = DrawMode::kFadeAppearDisappear;
    s05::Disappear(pObj, kSecondComingOff);
  }
  PlaySample(pObj, "QvSFX_s1_sc8_hinge_removed");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    cm::AutoHintShow(pObj, {"InfoStr1", "InfoTime1"}, {"InfoStr2", "InfoTime2"}, kMinutesBeforeHint, kBareTries);
    return true;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  TakeOff(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kBothOn>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s05_sc04_scr_clamps
