// The map in the small room, which appears on a flag.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s03_sc07_map {
namespace {

// Stays hidden until DrawerCompletelyOpen is raised, then fades in and leaves further updates to
// the shared spawner code. This value must differ from the spawner's own states, since OnUpdate
// tells the two phases apart by it. A take that spawns nothing leaves the map in place.
constexpr int kHidden = 0;

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kHidden) return spawner::OnUpdate(pObj);
  if (!cm::GetGlobalBoolIndirect(pObj, "DrawerCompletelyOpen")) return;
  FadeIn(pObj, QvMaterializeTime / 2.0);
  pObj.state = spawner::kWaiting;
  pObj.drawMode = DrawMode::kSimpleSpawner;
  pObj.polygons.Enable(0);
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAway(pObj);
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc07_map
