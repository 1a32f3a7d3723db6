// The library's shut door as seen from the approach. Once the door has opened, the scene beneath shows.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s03_sc08_bigl_door_state {
namespace {

enum State { kShut = 1, kOpened };

void Reflect(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01")) pObj.state = kOpened;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpened) pObj.done = true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  state_mirror::Setup<Reflect>(pTable);
  pTable.OnInit = EnterState<kShut>;
  pTable.OnUpdate = OnUpdate;
  pTable.GetParticleSystemInfo = NoSparkle;
}

}  // namespace qv::s03_sc08_bigl_door_state
