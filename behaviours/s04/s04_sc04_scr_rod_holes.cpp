// The rod while it stands in a hole and props the door. Cell and polygon are the number of the hole.

#include "behaviours/common/common.h"
#include "behaviours/s04/front_door.h"

namespace qv::s04_sc04_scr_rod_holes {
namespace {

namespace front_door = s04::front_door;

enum State { kAbsent, kAppearing, kStanding, kVanishing };

void Appear(LevelObject& pObj, int pHole) {
  pObj.state = kAppearing;
  pObj.polygons.Enable(pHole);
  FadeToCell(pObj, pHole);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kAbsent) {
    if (front_door::RodHeight(pObj) > 0) Appear(pObj, front_door::RodHeight(pObj) - 1);
  } else if (pObj.state != kStanding && !IsFading(pObj)) {
    pObj.state = pObj.state == kAppearing ? kStanding : kAbsent;
  }
}

// The rod comes out whether or not something is held.
bool OnClick(LevelObject& pObj, std::string_view, LevelObject*, int, int pX, int pY) {
  if (pObj.state != kStanding) return Refuse(pObj);
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject")) return true;
  pObj.polygons.DisableAll();
  pObj.state = kVanishing;
  FadeOut(pObj, QvKeyVanishAfterUse);
  front_door::SetRodHeight(pObj, 0);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kAbsent>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kStanding>;
}

}  // namespace qv::s04_sc04_scr_rod_holes
