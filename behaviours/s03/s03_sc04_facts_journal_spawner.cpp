// The fact journal on the front desk. Once the story is solved it can no longer be taken.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s03_sc04_facts_journal_spawner {
namespace {

constexpr int kShut = 10;

void ShutIfSolved(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "SmallRoomPuzzleSolved")) return;
  pObj.polygons.DisableAll();
  pObj.state = kShut;
}

void OnUpdate(LevelObject& pObj) {
  ShutIfSolved(pObj);
  spawner::OnUpdate(pObj);
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  spawner::FadeAwayOrStep(pObj);
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnLevelLoad = ShutIfSolved;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc04_facts_journal_spawner
