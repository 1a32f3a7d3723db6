// The dojo's weapon rack, with a hammer and a sword for the entrance. Its cell and polygons are all its state.

#include "behaviours/common/common.h"

namespace qv::s06_sc02_scr_spawner {
namespace {

enum Polygon { kHammerPolygon, kSwordPolygon };
enum Cell { kFull, kHammerGone, kSwordGone, kBare };

struct Weapon {
  Polygon polygon;
  std::string_view nameKey;
  Cell cellIfFirst;
  Hint hint;
};

constexpr Weapon kWeapons[] = {
    {kHammerPolygon,
     "SpawnObject1",
     kHammerGone,
     {"QV_S06_SC0_HINT4", 0, {"sc02_inv_hammer", 0}, {"sc00_scr_stone", 0}}},
    {kSwordPolygon,
     "SpawnObject2",
     kSwordGone,
     {"QV_S06_SC0_HINT3", 0, {"sc02_inv_sword", 0}, {"sc00_scr_wood_lift", 0}}},
};

void Take(LevelObject& pObj, const Weapon& pWeapon, int pX, int pY) {
  pObj.data.Set("OldCell", pObj.cell);
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, pWeapon.nameKey)) return;
  pObj.Hints().Add(pWeapon.hint);
  pObj.polygons.Disable(pWeapon.polygon);
  FadeToCell(pObj, pObj.cell == kFull ? pWeapon.cellIfFirst : kBare);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int pX, int pY) {
  if (!pName.empty()) return Refuse(pObj);
  if (pPolyNum != kHammerPolygon && pPolyNum != kSwordPolygon) return false;
  Take(pObj, kWeapons[pPolyNum], pX, pY);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s06_sc02_scr_spawner
