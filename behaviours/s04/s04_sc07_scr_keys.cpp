// A rack in the stock room, which gives another of its objects at every click.

#include "behaviours/common/common.h"

namespace qv::s04_sc07_scr_keys {
namespace {

// Spawns an object at each successful bare-handed click, until the flag under DisableSpawner is
// seen and the polygons are switched off for good.
enum State { kGiving, kSwitchedOff };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kGiving || !cm::GetGlobalBoolIndirect(pObj, "DisableSpawner")) return;
  pObj.state = kSwitchedOff;
  pObj.polygons.DisableAll();
}

void Take(LevelObject& pObj) {
  // Nothing below may happen without a spawned object, or a hint would retire too early.
  if (!SpawnHere(pObj)) return;
  // The same behaviour serves keys and rods, told apart by the object's name.
  if (pObj.name == "sc07_scr_keys") pObj.Hints().Retire("QV_S04_SC7_HINT3");
  if (pObj.name == "sc07_scr_rods") pObj.Hints().Retire("QV_S04_SC7_HINT4");
  if (pObj.data.HasString("TextOnSpawn")) cm::GetShowInfo(pObj, "TextOnSpawn", "TextOnSpawnTime");
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kGiving>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Take>;
  pTable.GetCursorInfo = GrabCursorUnlessHolding;
}

}  // namespace qv::s04_sc07_scr_keys
