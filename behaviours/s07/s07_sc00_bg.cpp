// The castle hall, where the finale begins: the sand comes to the bar under the opening conversation.

#include <tuple>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/stage_counter.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc00_bg {
namespace {

void OnInit(LevelObject& pObj) {
  std::ignore = SpawnHere(pObj);  // a stage begins with an empty bar
  s07::Talk(pObj, "ShowDialogId1");
  stage_counter::Start(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<s07::kCastleLevel>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s07_sc00_bg
