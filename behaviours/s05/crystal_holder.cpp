/*
 * Runs a crystal holder as a small state machine. A click puts a crystal in or takes it out: it
 * records the new content, starts the fade and closes the holder's polygon. OnUpdate waits for the
 * fade, then posts the change and opens the polygon again, so a holder has one change under way at
 * a time. A filled holder locks once the planar spell's flag is set. OnInit must have set the
 * state before clicks and updates can be judged.
 */
#include "behaviours/s05/crystal_holder.h"

#include <string_view>

namespace qv::s05::crystal_holder {
namespace {

enum State { kEmpty, kFilling, kFilled, kEmptying, kLocked };

constexpr int kEmptyCell = 0;

// Element number and cell differ: fire is element 1 but cell 2, earth is element 3 but cell 1.
// Both name fields are keys into the holder's data, so either of two object names fits a crystal.
struct Crystal {
  Element element;
  int cell;
  std::string_view nameKey;
  std::string_view otherNameKey;
};
constexpr Crystal kCrystals[] = {
    {kFire, 2, "KeyObject1", "KeyObject5"},
    {kAir, 4, "KeyObject2", "KeyObject6"},
    {kEarth, 1, "KeyObject3", "KeyObject7"},
    {kWater, 3, "KeyObject4", "KeyObject8"},
};

void PostChange(LevelObject& pObj, int pElement) {
  cm::SetGlobalValIndirect(pObj, "CrystalValueInserted", pElement);
  cm::SetGlobalValIndirect(pObj, "Trigger", pObj.data.Int("HolderNumber"));
  pObj.polygons.Enable(0);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kFilling && !IsFading(pObj)) {
    pObj.state = kFilled;
    PostChange(pObj, pObj.data.Int("CrystalInserted"));
  } else if (pObj.state == kFilled && cm::GetGlobalBoolIndirect(pObj, "PlanarStorageSpell")) {
    pObj.polygons.DisableAll();
    pObj.state = kLocked;
  } else if (pObj.state == kEmptying && !IsFading(pObj)) {
    pObj.state = kEmpty;
    PostChange(pObj, kNoElement);
  }
}

void ChangeContent(LevelObject& pObj, Element pElement, int pCell) {
  FadeToCell(pObj, pCell);
  pObj.data.Set("CrystalInserted", static_cast<int>(pElement));
  cm::SetGlobalValIndirect(pObj, "SetFlag1", pCell);
  pObj.polygons.Disable(0);
}

// The spawn comes first, so a failure leaves the crystal in place. It must also read
// "CrystalInserted" before ChangeContent overwrites it with kNoElement.
void TakeOut(LevelObject& pObj) {
  if (!SpawnHere(pObj, Numbered("SpawnObject", pObj.data.Int("CrystalInserted")))) return;
  pObj.state = kEmptying;
  ChangeContent(pObj, kNoElement, kEmptyCell);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool PutIn(LevelObject& pObj, std::string_view pName, LevelObject& pHeld, EarthHint pEarthHint) {
  for (const Crystal& crystal : kCrystals) {
    if (pName != pObj.data.String(crystal.nameKey) && pName != pObj.data.String(crystal.otherNameKey)) continue;
    if (crystal.element == kEarth) {
      if (pEarthHint == EarthHint::kSettled) cm::SetGlobalValIndirect(pObj, "HintDisabled", true);
      pObj.Hints().Retire("QV_S05_SC1_HINT2");
    }
    pObj.state = kFilling;
    UseOn(pHeld, pObj);
    ChangeContent(pObj, crystal.element, crystal.cell);
    return true;
  }
  return Refuse(pObj);
}

// A click with a held object on an empty holder needs a non-null pActorObj. While a fade runs, a
// bare click is taken but changes nothing.
template <EarthHint kEarthHint>
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (!pName.empty()) {
    if (pObj.state == kEmpty) return PutIn(pObj, pName, *pActorObj, kEarthHint);
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kEmpty) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pObj.state == kFilled) {
    TakeOut(pObj);
  }
  return true;
}

}  // namespace

void Setup(BehaviourTable& pTable, EarthHint pEarthHint) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = pEarthHint == EarthHint::kSettled ? OnClick<EarthHint::kSettled> : OnClick<EarthHint::kPostponed>;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kFilled>;
}

void OnInit(LevelObject& pObj) {
  pObj.state = kEmpty;
  pObj.cell = kEmptyCell;
}

}  // namespace qv::s05::crystal_holder
