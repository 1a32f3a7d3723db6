// The fan in the bedroom's cupboard. It turns if the house has power when the player comes in.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/families/level_loop.h"

namespace qv::s04_sc06_scr_almirah {
namespace {

constexpr LevelLoop kHum{.sample = "QvSFX_s4_sc6_fan_loop", .handleKey = "aLoopSoundId"};

void OnLevelLoad(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "ElectricityState")) return pObj.data.Set("CycleImages", false);
  pObj.cell = 0;
  cell_cycle::Start(pObj);
  kHum.Start(pObj);
}

void OnLevelExit(LevelObject& pObj) { kHum.Stop(pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
}

}  // namespace qv::s04_sc06_scr_almirah
