// The dojo's weapon rack, with a hammer and a sword for the entrance. Its cell and polygons are all its state.

#include "behaviours/common/common.h"

namespace qv::s06_sc02_scr_spawner {
namespace {

// Gives out each weapon once. The polygon that was clicked picks the entry in kWeapons, which
// holds the key to spawn from, the hint to add and the cell to show if this weapon goes first. The
// disabled polygon then keeps it from being taken twice.
enum Polygon { kHammer, kSword };
enum Cell { kFull, kHammerGone, kSwordGone, kBare };

constexpr Hint kHammerHint{"QV_S06_SC0_HINT4", 0, {"sc02_inv_hammer", 0}, {"sc00_scr_stone", 0}};
constexpr Hint kSwordHint{"QV_S06_SC0_HINT3", 0, {"sc02_inv_sword", 0}, {"sc00_scr_wood_lift", 0}};

struct Weapon {
  std::string_view nameKey;
  Cell cellIfFirst;
  Hint hint;
};

// By polygon.
constexpr Weapon kWeapons[] = {{"SpawnObject1", kHammerGone, kHammerHint}, {"SpawnObject2", kSwordGone, kSwordHint}};

void Take(LevelObject& pObj, int pPolyNum, int pX, int pY) {
  // OnClick lets only 0 and 1 through, the two valid indices.
  const Weapon& weapon = kWeapons[pPolyNum];
  pObj.data.Set("OldCell", pObj.cell);
  // If the spawn fails, the weapon keeps its polygon and stays on the rack.
  if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, weapon.nameKey)) return;
  pObj.Hints().Add(weapon.hint);
  pObj.polygons.Disable(pPolyNum);
  // Taking the sword from a full rack shows cell 2, and taking the hammer after it shows cell 3.
  FadeToCell(pObj, pObj.cell == kFull ? weapon.cellIfFirst : kBare);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int pX, int pY) {
  if (!pName.empty()) return Refuse(pObj);
  if (pPolyNum != kHammer && pPolyNum != kSword) return false;
  Take(pObj, pPolyNum, pX, pY);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s06_sc02_scr_spawner
