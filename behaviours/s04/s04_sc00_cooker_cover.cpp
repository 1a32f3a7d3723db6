// The cover of the covered solar cooker. Shut over unheated contents, it stays so for the two seconds that heat them.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s04/cursors.h"

namespace qv::s04_sc00_cooker_cover {
namespace {

// The cursor shows a grab in even states, so the gap before kShut keeps it even and kOpening odd.
enum State { kHidden, kAppearing, kOpen, kClosing, kHeating, kShut = 6, kOpening };
enum Polygon { kOpenCover, kShutCover };

constexpr int kHeatingTime = 100;

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.data.Set("AppearStart", kAppearing);
}

// The chain makes at most one transition per tick. Each pass enables the polygon of the position
// it ends in, the counterpart to the one OnClick disabled.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "SolarCoverPlaced")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kOpen;
    pObj.drawMode = DrawMode::kCyclingCells;
    pObj.polygons.Enable(kOpenCover);
  } else if (pObj.state == kClosing && cell_cycle::TakePassEnd(pObj)) {
    // Contents decide between heating and resting shut. The counter restarts here because the
    // heating time is measured from the moment the cover is down.
    pObj.state = cm::GetGlobalBoolIndirect(pObj, "ContentsInside") ? kHeating : kShut;
    pObj.tickCounter = 0;
    pObj.polygons.Enable(kShutCover);
  } else if (pObj.state == kHeating && pObj.tickCounter > kHeatingTime) {
    // Clearing "ContentsInside" lets the next closing go straight to kShut instead of heating
    // again.
    pObj.state = kShut;
    cm::SetGlobalValIndirect(pObj, "ContentsInside", false);
    cm::SetGlobalValIndirect(pObj, "CookerHeated", true);
  } else if (pObj.state == kOpening && cell_cycle::TakePassEnd(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kOpenCover);
    cm::SetGlobalValIndirect(pObj, "CoverOpen", true);
  }
}

// "CoverOpen" drops as soon as closing starts but returns only when opening has ended, so a moving
// cover never counts as open.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kOpen && pPolyNum == kOpenCover) {
    pObj.state = kClosing;
    cell_cycle::StartForwardPass(pObj);
    cm::SetGlobalValIndirect(pObj, "CoverOpen", false);
  } else if (pObj.state == kShut && pPolyNum == kShutCover) {
    pObj.state = kOpening;
    cell_cycle::StartReversePass(pObj);
  } else {
    // Clicks during heating end here, although the shut cover's polygon is already enabled.
    return false;
  }
  pObj.polygons.Disable(pPolyNum);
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

}  // namespace qv::s04_sc00_cooker_cover
