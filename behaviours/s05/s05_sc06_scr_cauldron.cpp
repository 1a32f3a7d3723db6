// The element cauldron. It takes water and one powder, in either order. Once a plain quartz waits on the stand, the
// element spell sends the brew over to it, and the cauldron can be filled anew.

#include "behaviours/common/common.h"
#include "behaviours/families/click_forwarder.h"
#include "behaviours/families/fillable.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc06_scr_cauldron {
namespace {

enum State { kEmpty, kFirstGoingIn, kHalfFull, kSecondGoingIn, kBrewed, kReady = 6, kEmptying };

// The elements are numbered from 1 to 4. Each has one cell with water and one without.
constexpr int kElements = 4;
enum Cell { kEmptyCell, kWaterCell };
constexpr int BrewCell(int pElement) { return kWaterCell + pElement; }
constexpr int PowderCell(int pElement) { return BrewCell(pElement) + kElements; }

void OnInit(LevelObject& pObj) {
  pObj.state = kEmpty;
  pObj.cell = kEmptyCell;
  pObj.data.Set("WaterPoured", false);
  pObj.data.Set("WaterPresent", false);
  s05::HideKeyObjectHints(pObj, 11);
}

void StartFilling(LevelObject& pObj) {
  pObj.data.Set("IsBeingFilled", true);
  pObj.data.Set("WaterPoured", false);
  pObj.data.Set("WaterPresent", true);
  pObj.polygons.Disable(0);
  ++pObj.state;
  FadeToCell(pObj, pObj.cell == kEmptyCell ? kWaterCell : pObj.cell - kElements);
}

void Settle(LevelObject& pObj) {
  ++pObj.state;
  pObj.polygons.Enable(0);
}

// A quartz still counts as placed while the last element is on its way to it.
bool IsQuartzWaiting(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "QuartzPlaced") && cm::GetGlobalIntIndirect(pObj, "ElementTransfered") == 0;
}

void SendElement(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S05_SC6_HINT2");
  if (pObj.data.HasString("SpawnObject1")) {
    ViewZoom& zoom = pObj.Stage().Zoom();
    zoom.ReturnToNormal(60);
    cm::SpawnObjectNoCheck(pObj, 0, zoom.AtNormalZoom(pObj.position.Current()), "SpawnObject1");
  }
  cm::SetGlobalValIndirect(pObj, "ElementTransfered", pObj.cell - kWaterCell);
  cm::SetGlobalValIndirect(pObj, "SpellCast", false);
  pObj.state = kEmptying;
  FadeToCell(pObj, kEmptyCell);
  pObj.polygons.Disable(0);
}

void EndEmptying(LevelObject& pObj) {
  pObj.state = kEmpty;
  cm::SetGlobalValIndirect(pObj, "ApparatusReady", false);
  pObj.data.Set("WaterPresent", false);
  pObj.polygons.Enable(0);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.data.Bool("IsBeingFilled")) {
    if (IsFading(pObj)) return;
    pObj.data.Set("IsBeingFilled", false);
    Settle(pObj);
  } else if (pObj.data.Bool("WaterPoured")) {
    StartFilling(pObj);
  } else if ((pObj.state == kFirstGoingIn || pObj.state == kSecondGoingIn) && !IsFading(pObj)) {
    Settle(pObj);
  } else if (pObj.state == kBrewed && IsQuartzWaiting(pObj)) {
    pObj.state = kReady;
    cm::SetGlobalValIndirect(pObj, "ApparatusReady", true);
  } else if (pObj.state == kReady && cm::GetGlobalBoolIndirect(pObj, "SpellCast")) {
    SendElement(pObj);
  } else if (pObj.state == kEmptying && !IsFading(pObj)) {
    EndEmptying(pObj);
  }
}

// 0 for an object that is no powder. Each element has two.
int ElementOf(const LevelObject& pObj, std::string_view pName) {
  for (int element = 1; element <= kElements; ++element) {
    for (const int number : {element, element + kElements}) {
      if (pName == pObj.data.String(Numbered("KeyObject", number))) return element;
    }
  }
  return 0;
}

void AddPowder(LevelObject& pObj, LevelObject& pPowder, int pElement) {
  if (pObj.cell > kWaterCell) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
    ReleaseHeld(pObj);
    return;
  }
  cm::SetGlobalValIndirect(pObj, "PowderAdded", true);
  Hint hint = s05::kBrewingHint;
  if (pElement != 1) hint.second = hint.first;  // all but the first element name the cauldron twice
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "QuartzPlaced"), pObj, hint);

  ++pObj.state;
  UseOn(pPowder, pObj);
  FadeToCell(pObj, pObj.cell == kWaterCell ? BrewCell(pElement) : PowderCell(pElement));
  pObj.polygons.Disable(0);
}

// The water shows from the next tick on.
void Pour(LevelObject& pObj, LevelObject& pMug) {
  if (!op::IsFilled(pMug)) {
    RefuseWith(pObj, "InfoStr3", "InfoTime1");
  } else if (pObj.data.Bool("WaterPresent")) {
    RefuseWith(pObj, "InfoStr4", "InfoTime1");
    ReleaseHeld(pObj);
  } else {
    pObj.data.Set("WaterPoured", true);
    UseOn(pMug, pObj);
    ReleaseHeld(pObj);
    PlaySample(pObj, "QvSFX_s1_sc6_Pour_Liquid");
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) {
    if (pPolyNum == 0) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (const int element = ElementOf(pObj, pName); element != 0) {
    AddPowder(pObj, *pActorObj, element);
  } else if (pName == pObj.data.String("KeyObject9")) {
    Pour(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject10") || pName == pObj.data.String("KeyObject11")) {
    LevelObject& stand = click_forwarder::Target(pObj, "StandObject");
    return stand.Table().OnClick(stand, pName, pActorObj, pPolyNum, pX, pY);
  } else {
    return Refuse(pObj);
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

}  // namespace qv::s05_sc06_scr_cauldron
