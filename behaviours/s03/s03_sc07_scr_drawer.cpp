// The drawer that the solved story opens. It holds a pouch, and the sand to fill it with.

#include "behaviours/common/common.h"

namespace qv::s03_sc07_scr_drawer {
namespace {

// Opens when the puzzle is solved, gives the pouch and then fills it with sand when the player
// brings it back. The two fading states, kOpening and kGivingPouch, are left through
// AdvanceAfterFade, and clicks bring about the rest. Sand can be had only in kOnlySand, after the
// pouch is out and its fade is over.
enum State { kClosed, kOpening, kOpen, kGivingPouch, kOnlySand };
enum Polygon { kPouch, kSand, kFront };

void OnInit(LevelObject& pObj) {
  pObj.state = kClosed;
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("HintAlreadyShown", true);
}

void Open(LevelObject& pObj) {
  pObj.polygons.Disable(kFront);
  pObj.state = kOpening;
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  PlaySample(pObj, "QvSFX_s1_sc1_CupboardOpens");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kClosed && cm::GetGlobalBoolIndirect(pObj, "PuzzleSolved")) {
    Open(pObj);
  } else if (AdvanceAfterFade(pObj) && pObj.state == kOpen) {
    pObj.data.Set("HintAlreadyShown", false);
    pObj.polygons.Enable(kSand);
    pObj.polygons.Enable(kPouch);
  }
}

void GivePouch(LevelObject& pObj) {
  // Without a spawned pouch the drawer stays as it is, and the pouch can be clicked again.
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Add({"QV_S03_SC8_HINT1", 8, {"Sc7_inv_sand_pouch", 0}, {"Sc7_scr_drawer", kSand}});
  pObj.polygons.Disable(kPouch);
  // From kOpen to kGivingPouch; the fade started next then leads to kOnlySand.
  ++pObj.state;
  FadeToNextCell(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kPouch) {
    GivePouch(pObj);
  } else if (pPolyNum == kSand) {
    ShowByMode(pObj, {"InfoStr2", "InfoTime2"}, {"InfoStr4", "InfoTime4"});
  } else if (pPolyNum == kFront) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
}

void Fill(LevelObject& pObj, LevelObject& pPouch) {
  cm::SetGlobalValIndirect(pObj, "SandFilled", true);  // first, since the pouch reads it
  ReleaseHeld(pObj);
  UseOn(pPouch, pObj);
  cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3", kEventDisplayMode);
  // The drawer has nothing more to give, so this also rules out a second filling.
  pObj.polygons.DisableAll();
  pObj.Hints().Retire("QV_S03_SC8_HINT1");
  // The hint for the sand gives way to one that leads from the filled pouch to a torch.
  pObj.Hints().Add({"QV_S03_SC5_HINT3", 5, {"Sc7_inv_sand_pouch", 0}, {"Sc4_scr_torch1", 0}});
  PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
    return true;
  }
  // All three must hold: the right object, on the sand, with the pouch's fade finished. Otherwise
  // the click is refused and nothing changes here.
  if (pName != pObj.data.String("KeyObject1") || pPolyNum != kSand || pObj.state != kOnlySand) return Refuse(pObj);
  Fill(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnDraw = DrawCurrentCell;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kPouch>;
}

}  // namespace qv::s03_sc07_scr_drawer
