// The small room's cupboard. It holds the means to make fire, and wrappings for the torches without end.

#include "behaviours/common/common.h"

namespace qv::s03_sc07_cupboard {
namespace {

// The first click opens the cupboard, and later ones take what was clicked on. The two things
// differ: the fire source can be taken once, which changes the picture, while the wrappings keep
// their polygon and can be taken again and again.
enum State { kClosed, kOpen };
enum Polygon { kFireSource = 1, kWrappings };
enum Cell { kClosedCell, kFullCell, kTakenCell };

void OnInit(LevelObject& pObj) {
  pObj.state = kClosed;
  pObj.cell = kClosedCell;
  pObj.data.Set("HintAlreadyShown", true);
}

void Open(LevelObject& pObj, int pPolyNum) {
  FadeToCell(pObj, kFullCell);
  pObj.state = kOpen;
  pObj.data.Set("HintAlreadyShown", false);
  PlaySample(pObj, "QvSFX_s1_sc1_CupboardOpens");
  // Closes whichever polygon was clicked to open the doors, before those of the contents are
  // opened.
  pObj.polygons.Disable(pPolyNum);
  pObj.polygons.Enable(kFireSource);
  pObj.polygons.Enable(kWrappings);
}

void Take(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kFireSource) {
    // If nothing could be spawned, the polygon, the picture and the hints stay as they are, so
    // another click can try again.
    if (!SpawnHere(pObj, "SpawnObject1")) return;
    pObj.Hints().Add({"QV_S03_SC2_HINT2", 2, {"Sc1_scr_dry_leaves", 0}});
    pObj.polygons.Disable(kFireSource);
    FadeToCell(pObj, kTakenCell);
  } else if (pPolyNum == kWrappings) {
    if (!cm::SpawnObject(pObj, 1, pObj.position.Current(), "SpawnObject2")) return;
  }
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kClosed) {
    Open(pObj, pPolyNum);
  } else {
    Take(pObj, pPolyNum);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOpen>;
}

}  // namespace qv::s03_sc07_cupboard
