// An iron frame that swings shut under the kitchen's roof window. Shut with the polarised glass in it, it turns the
// light of the mirror room yellow.

#include "behaviours/common/common.h"
#include "behaviours/s04/cursors.h"
#include "behaviours/s04/sunlight.h"

namespace qv::s04_sc09_scr_color_glass_holder {
namespace {

// Swings a frame between open and shut, with or without a glass in it, and keeps two shared values
// in step with it: the flag behind "HolderOpen" and the number behind "IndexOfState". Clicks start
// a move and switch off the polygon of the old position; EndMove, run from OnUpdate when no fade
// is going on, ends it and enables the polygon of the new one. The numbers of the shutting states
// matter, since they are reached and left by adding one: 0, 1, 2 without the glass and 4, 5, 6
// with it.
enum State {
  kOpen = 0,
  kShutting = 1,
  kShut = 2,
  kGlassGoingIn = 3,
  kOpenWithGlass = 4,
  kShuttingWithGlass = 5,  // or the glass going into the shut frame
  kShutWithGlass = 6,
  kOpening = 22,
  kOpeningWithGlass = 26,
};
enum Polygon { kOpenFrame, kShutFrame };

// The image holds the swing twice, the second time with the glass.
constexpr int kSwingCells = 5;
// The distance from a position to the same one with the glass. If the open frame is cell 0, the
// shut one is 5, the open one with the glass 6 and the shut one with it 11.
constexpr int kGlassCells = 6;

void OnInit(LevelObject& pObj) {
  pObj.state = kOpen;
  cm::SetGlobalValIndirect(pObj, "HolderOpen", true);
  cm::SetGlobalValIndirect(pObj, "IndexOfState", int{s04::kWhiteLight});
}

void EndMove(LevelObject& pObj) {
  if (pObj.state == kGlassGoingIn) {
    pObj.state = kOpenWithGlass;
    pObj.polygons.Enable(kOpenFrame);
  } else if ((pObj.state == kShutting || pObj.state == kShuttingWithGlass) && cm::EndCellMulti(pObj)) {
    // From 1 to 2 or from 5 to 6. Only 6 raises the index, and SwingOpen takes the one off again.
    ++pObj.state;
    if (pObj.state == kShutWithGlass) cm::AddGlobalIntIndirect(pObj, "IndexOfState", 1);
    pObj.polygons.Enable(kShutFrame);
  } else if ((pObj.state == kOpening || pObj.state == kOpeningWithGlass) && cm::EndCellMultiReverse(pObj)) {
    pObj.state = pObj.state == kOpening ? kOpen : kOpenWithGlass;
    pObj.polygons.Enable(kOpenFrame);
    // Set at the end of the opening but cleared at the start of the shutting, so the flag does not
    // hold during a swing.
    cm::SetGlobalValIndirect(pObj, "HolderOpen", true);
  }
}

// The mirror room asks for white light and for yellow light.
void RetireHints(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "HolderOpen")) {
    if (cm::GetGlobalBoolIndirect(pObj, "Hint1Added")) pObj.Hints().Retire("QV_S04_SC11_HINT2");
  } else if (cm::GetGlobalBoolIndirect(pObj, "Hint2Added")) {
    pObj.Hints().Retire("QV_S04_SC11_HINT3");
  }
}

void OnUpdate(LevelObject& pObj) {
  if (!IsFading(pObj)) EndMove(pObj);
  RetireHints(pObj);
}

void SwingShut(LevelObject& pObj) {
  if (pObj.state == kOpen) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  ++pObj.state;
  pObj.polygons.Disable(kOpenFrame);
  // Counted from the cell at which the swing starts, so that one rule serves both halves of the
  // image: 0 to 5, or 6 to 11.
  pObj.data.Set("LastCell", pObj.cell + kSwingCells);
  cm::NextCellMulti(pObj);
  cm::SetGlobalValIndirect(pObj, "HolderOpen", false);
  PlaySample(pObj, "QvSFX_s4_sc9_iron_frame");
}

void SwingOpen(LevelObject& pObj) {
  // This must come before the state changes, as the old state is what tells that the glass was in
  // the light.
  if (pObj.state == kShutWithGlass) cm::AddGlobalIntIndirect(pObj, "IndexOfState", -1);
  pObj.state = pObj.state == kShut ? kOpening : kOpeningWithGlass;
  pObj.polygons.Disable(kShutFrame);
  pObj.data.Set("FirstCell", pObj.cell - kSwingCells);
  cm::NextCellMultiReverse(pObj);
  PlaySample(pObj, "QvSFX_s4_sc9_iron_frame");
}

void TakeGlass(LevelObject& pObj, LevelObject& pGlass, int pPolyNum) {
  cm::SetGlobalValIndirect(pObj, "PolarisedGlassPlaced", true);
  pObj.Hints().Retire("QV_S04_SC9_HINT6");
  pObj.polygons.Disable(pPolyNum);
  UseOn(pGlass, pObj);
  FadeToCell(pObj, pObj.cell + kGlassCells);
  // Glass put into the shut frame borrows kShuttingWithGlass, so that EndMove leads it to
  // kShutWithGlass and raises the index just as after a swing.
  pObj.state = pObj.state == kOpen ? kGlassGoingIn : kShuttingWithGlass;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject") || (pObj.state != kOpen && pObj.state != kShut)) return Refuse(pObj);
    TakeGlass(pObj, *pActorObj, pPolyNum);
  } else if (pObj.state == kOpen || pObj.state == kOpenWithGlass) {
    SwingShut(pObj);
  } else if (pObj.state == kShut || pObj.state == kShutWithGlass) {
    SwingOpen(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = s04::GrabCursorAtRest;
}

}  // namespace qv::s04_sc09_scr_color_glass_holder
