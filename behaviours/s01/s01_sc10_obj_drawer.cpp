// A thing in the laboratory's drawer. It appears when the drawer is open, and can be taken until the portal is
// reversed.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s01_sc10_obj_drawer {
namespace {

// The states up to kEmpty are the normal course. kInert lies beyond them, so the test against
// kEmpty in OnUpdate lets the portal branch run only once.
enum State { kHidden, kAppearing, kShown, kTaken, kEmpty, kInert = 10 };
enum Polygon { kThing };

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.data.Set("HintAlreadyShown", true);
}

bool IsDrawerOpen(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01"); }

void OnUpdate(LevelObject& pObj) {
  // This comes before the appearing branch on purpose: if the portal is reversed while the drawer
  // is still shut, the thing goes from kHidden straight to kInert when the drawer opens, and is
  // never shown.
  if (pObj.state <= kEmpty && cm::GetGlobalBoolIndirect(pObj, "PortalReversedFlag") && IsDrawerOpen(pObj)) {
    pObj.state = kInert;
    pObj.polygons.DisableAll();
    pObj.data.Set("HintAlreadyShown", true);
  } else if (pObj.state == kHidden && IsDrawerOpen(pObj)) {
    pObj.state = kAppearing;
    pObj.data.Set("HintAlreadyShown", false);
    FadeIn(pObj, QvMaterializeTime / 2.0);
  } else if (AdvanceAfterFade(pObj) && pObj.state == kShown) {
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.polygons.Enable(kThing);
  }
}

// The bar is looked at once, when the hint is added.
HintTarget PowderIfCarried(const LevelObject& pObj, std::string_view pPowder) {
  return {IsInBar(pObj, pPowder) ? pPowder : "", 1};
}

void AddMixingHints(const LevelObject& pObj) {
  pObj.Hints().Add({"QV_S01_SC1_HINT2", 1, {"sc10_inv_portal_meter", 0}, {"sc1_scr_portal", 0}});
  pObj.Hints().Add({"QV_S01_SC1_HINT01", 1, PowderIfCarried(pObj, "sc10_inv_red_powder"),
                    PowderIfCarried(pObj, "sc10_inv_blue_powder")});
}

void Take(LevelObject& pObj) {
  // Without a spawned object nothing changes, and the thing can be clicked again.
  if (!SpawnHere(pObj)) return;
  pObj.state = kTaken;
  cm::SetGlobalValIndirect(pObj, "SetFlagOnClick", true);
  // Several objects can share this behaviour, but only the portal meter brings the mixing hints.
  if (pObj.name == "sc10_scr_portal_meter") AddMixingHints(pObj);
  ShowEmptied(pObj);
}

// Here it is the bare click that is refused, while a held object passes in silence.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return false;
  if (pObj.state != kShown) return Refuse(pObj);
  Take(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kShown>;
}

}  // namespace qv::s01_sc10_obj_drawer
