// The close-up of the hall's almirah.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc09_bg {
namespace {

constexpr Exit kExits[] = {BackFromCloseUp(Range(0, 2))};
// The marker sits on polygon 2, the upper end of the range that leads back.
constexpr ExitMarker kMarkers[] = {{6, "S00_SC9_EXIT_ALMIRAH", "back", 2}};
constexpr Background kCloseUp{
    .sound = s00::kMansionSound,
    .exits = kExits,
    .held = {.released = Only(0, 1)},
    .sparkle = kNeverSparkles,
    .markers = kMarkers,
};

void OnInit(LevelObject& pObj) {
  background::OnInit(pObj, kCloseUp);
  // The hall offers this hint on its polygon 1, the zoom exit, and it has served its purpose once
  // this close-up is set up.
  pObj.Hints().Retire("QV_S00_SC6_HINT1");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kCloseUp>(pTable);
  // Has to follow Setup, which fills the table. The entry put here replaces the family's own, so
  // OnInit calls background::OnInit itself.
  pTable.OnInit = OnInit;
}

}  // namespace qv::s00_sc09_bg
