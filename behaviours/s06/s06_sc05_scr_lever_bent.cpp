// A bent lever. A click works it free and two blows of the hammer straighten it; then it gives way to a working one.

#include "behaviours/common/common.h"

namespace qv::s06_sc05_scr_lever_bent {
namespace {

// Leads the lever through resting states with even numbers and moving ones with odd numbers. A
// click or blow starts a move, and AdvanceAfterFade ends it, after which OnUpdate enables the
// polygon for the next blow. The blows thus depend on the polygons for their order: Hit itself
// does not check the state.
enum State { kStuck, kComingFree, kFree, kFirstBlow, kHalfStraight, kVanishing, kGone };
enum Polygon { kStuckLever, kFirstBend, kSecondBend };
// FadeToNextCell walks through these in order, 0 to 1 when the lever comes free and 1 to 2 at the
// first blow, so the values must follow the images.
enum Cell { kStuckCell, kFreeCell, kHalfStraightCell };  // also those of its distant view

constexpr Hint kHammerHint{"QV_S06_SC5_HINT1", 5, {"sc02_inv_hammer", 0}, {"sc05_scr_lever_bent", kFirstBend}};

void OnInit(LevelObject& pObj) {
  pObj.state = kStuck;
  pObj.cell = kStuckCell;
}

void OnUpdate(LevelObject& pObj) {
  if (!AdvanceAfterFade(pObj)) return;
  if (pObj.state == kFree) pObj.polygons.Enable(kFirstBend);
  if (pObj.state == kHalfStraight) pObj.polygons.Enable(kSecondBend);
}

void WorkFree(LevelObject& pObj) {
  pObj.state = kComingFree;
  pObj.polygons.Disable(kStuckLever);
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  FadeToNextCell(pObj);
  pObj.Hints().Add(kHammerHint);
  PlaySample(pObj, "QvSFX_s3_sc2_stone_moved");
  cm::SetGlobalValIndirect(pObj, "SetShowFlag", kFreeCell);
}

void Vanish(LevelObject& pObj) {
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.data.Set("DisappearStart", kVanishing);
  pObj.data.Set("DisappearEnd", kGone);
  FadeOut(pObj, QvFadeAnotherTimeShort);
  // The hammer is let go only now; after the first blow it stays in hand for the second.
  ReleaseHeld(pObj);
  cm::SetGlobalValIndirect(pObj, "SetFlag2", true);
}

void Hit(LevelObject& pObj, int pPolyNum) {
  pObj.Hints().Retire(kHammerHint.id);
  pObj.polygons.Disable(pPolyNum);
  // From kFree, 2, this gives kFirstBlow, 3; from kHalfStraight, 4, it gives kVanishing, 5, which
  // is how the test below tells the second blow from the first.
  ++pObj.state;
  PlaySample(pObj, "QvSFX_s6_sc5_hammer_hits_lever");
  if (pObj.state != kFirstBlow) return Vanish(pObj);
  FadeToNextCell(pObj);
  cm::SetGlobalValIndirect(pObj, "SetShowFlag", kHalfStraightCell);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty()) {
    if (pObj.state == kStuck) {
      WorkFree(pObj);
    } else {
      cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    }
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  // The right tool at the wrong time gets a text of its own instead of the plain refusal.
  if (pObj.state == kStuck) {
    ReleaseHeld(pObj);
    RefuseWith(pObj, "InfoStr2", "InfoTime2");
  } else {
    Hit(pObj, pPolyNum);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s06_sc05_scr_lever_bent
