// The castle hall, where the finale begins: the sand comes to the bar under the opening conversation.

#include <tuple>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/stage_counter.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc00_bg {
namespace {

// It takes no click: the way on is another object's.
constexpr Background kHall{
    .sound = s07::kCastleSound,
    .held = {.refused = kNoPolygon},
    .sparkle = SparklesInBothModes(kAllPolygons),
};

void OnInit(LevelObject& pObj) {
  std::ignore = SpawnHere(pObj);  // a stage begins with an empty bar
  Converse(pObj, "ShowDialogId1");
  stage_counter::Start(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kHall>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s07_sc00_bg
