// The chest on the chamber's table, which the knobs unlock. The flag behind "SetFlag1" counts its opening and its
// emptying for the distant view.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s00_sc03_chest {
namespace {

enum State { kClosed, kAppearing, kOpening, kOpen, kEmptying, kEmpty };
constexpr int kContent = 0;  // polygon

void OnInit(LevelObject& pObj) {
  pObj.state = kClosed;
  pObj.data.Set("HintAlreadyShown", true);
}

void Unlock(LevelObject& pObj) {
  pObj.state = kAppearing;
  pObj.data.Set("HintAlreadyShown", false);
  pObj.Achievements().CheckGotThemAll(pObj);
  FadeIn(pObj, QvFadeAnotherTimeShort);
  PlaySample(pObj, "QvSFX_s0_sc3_chest_open");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  cm::AddGlobalIntIndirect(pObj, "SetFlag1", 1);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kClosed) {
    if (cm::GetGlobalBoolIndirect(pObj, "ChestIsOpen")) Unlock(pObj);
    return;
  }
  if (IsFading(pObj)) return;

  if (pObj.state == kAppearing) {
    pObj.drawMode = DrawMode::kSeparateImages;
    pObj.state = kOpening;
    cm::NextCellMultiTimed(pObj);
  } else if (pObj.state == kOpening && cm::EndCellMultiTimed(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kContent);
  } else if (pObj.state == kEmptying) {
    pObj.state = kEmpty;
  }
}

// Its polygon is on only while it is open.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int pX, int pY) {
  if (!pName.empty()) return Refuse(pObj);
  if (TakeContentAt(pObj, pX, pY)) {
    ++pObj.state;
    cm::AddGlobalIntIndirect(pObj, "SetFlag1", 1);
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

}  // namespace qv::s00_sc03_chest
