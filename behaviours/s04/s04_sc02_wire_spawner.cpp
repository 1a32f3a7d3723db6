// The car's glove box. It holds a loose object, and a wire that only a tool cuts free.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc02_wire_spawner {
namespace {

// Opens a box and then gives out two objects in either order. The state only tells whether the box
// is open; which objects are left is kept in the cell and the polygons. The loose one comes with a
// bare click, the wire only with the right tool. In casual mode the first tug at the wire starts a
// clock, which OnUpdate runs and which later changes the answer to a tug.
enum State { kClosed, kOpening, kOpen };
enum Polygon { kLid, kWire, kLooseObject };
enum Cell { kWithBoth = 1, kWithoutWire, kWithoutLooseObject, kEmpty };

// How long the casual player has been puzzling over the wire, in hundredths of a second. Saved under the same names.
struct Puzzling {
  bool aFirstClick = false;
  int aTimeAfterFirstClick = 0;

  friend bool operator==(const Puzzling&, const Puzzling&) = default;
};
// A whole-number division, so the remainder is dropped: 50 ticks a second give 2, and 60 give 1.
constexpr int kTimePerTick = 100 / kTicksPerSecond;
// Three minutes in the same unit as the clock. At 50 ticks a second this is 3 * 3000 * 2 = 18000.
// Rounding in kTimePerTick affects both sides alike, so the wait stays three minutes of ticks.
constexpr int kTimeToHint = 3 * kTicksPerMinute * kTimePerTick;

void OnInit(LevelObject& pObj) {
  pObj.state = kClosed;
  Working<Puzzling>(pObj) = {};
  pObj.Hints().Add({"QV_S04_SC2_HINT00", 2, {"sc02_scr_glove_box", kLid}});
}

void OnLevelLoad(LevelObject& pObj) {
  // The working copy is filled again from the saved data, so the clock goes on where it stopped.
  Working<Puzzling>(pObj) = {pObj.data.Bool("aFirstClick"), pObj.data.Int("aTimeAfterFirstClick")};
}

void OnUpdate(LevelObject& pObj) {
  if (auto& puzzling = Working<Puzzling>(pObj); puzzling.aFirstClick) {
    // The saved value and the working copy are raised together, so they stay equal.
    puzzling.aTimeAfterFirstClick = pObj.data.Add("aTimeAfterFirstClick", kTimePerTick);
  }
  if (pObj.state == kOpening && !IsFading(pObj)) {
    pObj.state = kOpen;
    // The objects can be clicked only after the opening fade is over.
    pObj.polygons.Enable(kWire);
    pObj.polygons.Enable(kLooseObject);
  }
}

void Open(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S04_SC2_HINT00");
  pObj.state = kOpening;
  FadeToNextCell(pObj);
  pObj.polygons.Disable(kLid);
  PlaySample(pObj, "QvSFX_s4_sc4_ElectricBox_Opens");
}

// The cell passed in is the one for when the other object is still there. Wire first gives 1, 2,
// 4; loose object first gives 1, 3, 4.
void ShowTaken(LevelObject& pObj, Polygon pPolygon, Cell pWithOtherLeft) {
  pObj.polygons.Disable(pPolygon);
  FadeToCell(pObj, pObj.cell == kWithBoth ? pWithOtherLeft : kEmpty);
}

void TakeLooseObject(LevelObject& pObj, int pX, int pY) {
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject2")) return;
  ShowTaken(pObj, kLooseObject, kWithoutLooseObject);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void TugAtWire(LevelObject& pObj) {
  if (IsCasualMode(pObj)) {
    auto& puzzling = Working<Puzzling>(pObj);
    puzzling.aFirstClick = true;
    pObj.data.Set("aFirstClick", true);
    // The first tug finds the clock at zero and gets the plain answer below; the helpful one needs
    // a tug after the three minutes.
    if (puzzling.aTimeAfterFirstClick > kTimeToHint) return cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  }
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
}

void CutWire(LevelObject& pObj, LevelObject& pTool, int pX, int pY) {
  // If the wire cannot be spawned, the tool is not used up and the wire stays in place.
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject1")) return;
  cm::SetGlobalValIndirect(pObj, "WireTaken", true);
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "FuseTaken"), pObj, s04::kMendFuseHint);
  pObj.Hints().Retire("QV_S04_SC2_HINT1");
  ShowTaken(pObj, kWire, kWithoutWire);
  UseOn(pTool, pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!pName.empty()) {
    // The tool works only on the wire itself and only once the box is fully open; anything else is
    // refused.
    if (pName != pObj.data.String("KeyObject") || pPolyNum != kWire || pObj.state < kOpen) return Refuse(pObj);
    CutWire(pObj, *pActorObj, pX, pY);
  } else if (pObj.state == kClosed) {
    Open(pObj);
  } else if (pPolyNum == kLooseObject) {
    TakeLooseObject(pObj, pX, pY);
  } else if (pPolyNum == kWire) {
    TugAtWire(pObj);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kLooseObject>;
}

}  // namespace qv::s04_sc02_wire_spawner
