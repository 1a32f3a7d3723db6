// One of the two strong boxes behind the keeper's cupboard. A password opens it, and it gives one object.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc02_scr_strong_box {
namespace {

enum State { kHidden = 0, kLocked = 2, kOpening, kOpen, kEmptying, kEmpty };
enum Polygon { kLock, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.cell = 0;
  pObj.data.Set("HintAlreadyShown", true);
}

void Open(LevelObject& pObj) {
  pObj.state = kOpening;
  pObj.data.Set("HintAlreadyShown", false);
  pObj.Achievements().CheckGotThemAll(pObj);
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(kLock);
  PlaySample(pObj, "QvSFX_s0_sc3_chest_open");
  if (pObj.name == "sc02_scr_strongbox1") pObj.Hints().Retire("QV_S05_SC2_HINT2");
  if (pObj.name == "sc02_scr_strongbox2") pObj.Hints().Retire("QV_S05_SC2_HINT3");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01")) {
    pObj.state = kLocked;
    pObj.polygons.Enable(kLock);
  } else if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "Set_Flag")) {
    Open(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kContent);
  } else if (pObj.state == kEmptying && !IsFading(pObj)) {
    pObj.state = kEmpty;
  }
}

// Unlike most objects, the box refuses a bare click and says nothing to a held object.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return false;
  if (pObj.state != kLocked && pObj.state != kOpen) return Refuse(pObj);
  if (pObj.state == kLocked) {
    s05::AskPassword(pObj);
  } else if (TakeContent(pObj)) {
    pObj.state = kEmptying;
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOpen>;
}

}  // namespace qv::s05_sc02_scr_strong_box
