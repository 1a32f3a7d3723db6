// The fuse box. Opening it brings the slots, the small box and the light into view, and an object to take.

#include "behaviours/common/common.h"

namespace qv::s04_sc04_scr_box {
namespace {

// Opens a door in two stages and then gives up the object behind it. A click unlatches it with a
// fade; OnUpdate waits for that fade, starts the multi-cell animation and, when it ends, sets
// ActivatorFlag_01 and enables the content for a second click.
enum State { kShut, kUnlatching, kOpening, kOpen, kEmptied };
enum Polygon { kDoor, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  pObj.cell = 0;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  // Both stages wait here, so the draw mode changes only after the fade that Unlatch started is
  // over.
  if (IsFading(pObj)) return;
  if (pObj.state == kUnlatching) {
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.state = kOpening;
    pObj.data.Set("HintAlreadyShown", false);
    cm::NextCellMulti(pObj);
  } else if (pObj.state == kOpening && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    cm::SetGlobalValIndirect(pObj, "ActivatorFlag_01", true);
    pObj.polygons.Enable(kContent);
  }
}

void Unlatch(LevelObject& pObj) {
  pObj.state = kUnlatching;
  FadeIn(pObj, QvFadeAnotherTimeShort);
  PlaySample(pObj, "QvSFX_gen_NumlockUnlocks");
  pObj.polygons.DisableAll();
}

// Without the pickup sample.
void Take(LevelObject& pObj, int pX, int pY) {
  // A failed spawn leaves the box at kOpen with its content enabled, so the click can be repeated.
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject")) return;
  pObj.state = kEmptied;
  pObj.polygons.DisableAll();
  FadeToNextCell(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int pX, int pY) {
  if (!pName.empty()) return false;
  if (pObj.state == kShut) {
    Unlatch(pObj);
  } else if (pObj.state == kOpen) {
    Take(pObj, pX, pY);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingOver<kContent>;
}

}  // namespace qv::s04_sc04_scr_box
