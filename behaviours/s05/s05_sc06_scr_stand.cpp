// The stand beside the cauldron, on which a plain quartz is charged with the brewed element and becomes its crystal.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc06_scr_stand {
namespace {

enum State { kEmpty, kSettling, kWaiting, kCharging, kCharged, kEmptying };
enum Cell { kEmptyCell, kPlainQuartzCell };  // the crystals follow, by the number of their element

// It points at the hint spot of the wizard room.
constexpr Hint kRingHint{"QV_S05_SC4_HINT3", 4, {"sc04_scr_bg_wizard_room", 5}};

int ArrivedElement(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "ElementTransfered"); }

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kSettling && !IsFading(pObj)) {
    pObj.state = kWaiting;
    cm::SetGlobalValIndirect(pObj, "Activator_Flag", true);
    pObj.Hints().Retire("QV_S05_SC6_HINT1");
    cm::SetGlobalValIndirect(pObj, "HintDisabled", true);
  } else if (pObj.state == kWaiting && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag_2")) {
    pObj.state = kCharging;
    FadeToCell(pObj, pObj.cell + ArrivedElement(pObj));
    cm::SetGlobalValIndirect(pObj, "Activator_Flag", false);
  } else if (pObj.state == kCharging && !IsFading(pObj)) {
    pObj.state = kCharged;
    pObj.polygons.Enable(0);
  } else if (pObj.state == kEmptying && !IsFading(pObj)) {
    pObj.state = kEmpty;
    cm::SetGlobalValIndirect(pObj, "ElementTransfered", 0);
    cm::SetGlobalValIndirect(pObj, "Activator_Flag_2", false);
    pObj.polygons.Enable(0);
  }
}

void TakeCrystal(LevelObject& pObj) {
  paired_hint::AddOnce(pObj, kRingHint);
  if (!SpawnHere(pObj, Numbered("SpawnObject", ArrivedElement(pObj)))) return;
  pObj.state = kEmptying;
  FadeToCell(pObj, kEmptyCell);
  pObj.polygons.Enable(0);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

// The cauldron hands a quartz on in every state, also while the stand's own polygon is off.
void PlaceQuartz(LevelObject& pObj, LevelObject& pQuartz) {
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "PowderAdded"), pObj, s05::kBrewingHint, "Hint1Added");
  cm::SetGlobalValIndirect(pObj, "HintDisabled", true);
  if (pObj.state != kEmpty) {
    ReleaseHeld(pObj);
    cm::ObjDoesNotWork(pObj);
    return;
  }
  pObj.state = kSettling;
  UseOn(pQuartz, pObj);
  FadeToCell(pObj, kPlainQuartzCell);
  pObj.polygons.Disable(0);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject1") && pName != pObj.data.String("KeyObject2")) return false;
    PlaceQuartz(pObj, *pActorObj);
  } else if (pObj.state == kCharged) {
    TakeCrystal(pObj);
  } else if (pObj.state == kEmpty) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kEmpty>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnMoused = DoNothing;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kCharged>;
}

}  // namespace qv::s05_sc06_scr_stand
