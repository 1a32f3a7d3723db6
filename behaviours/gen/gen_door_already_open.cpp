// A way to another level that is always open.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"

namespace qv::gen_door_already_open {
namespace {

// OnBareClick needs a function that takes the object alone, so this wraps GoThrough and passes no
// sound of its own.
void Touch(LevelObject& pObj) { door::GoThrough(pObj); }

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return door::OwnCursorIf(pObj, pName.empty());
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view pName) {
  // Both must hold: nothing on the pointer, and "ShowSparkles" true in the data.
  return HoverSparkle(pName.empty() && pObj.data.Bool("ShowSparkles"));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<0>;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::gen_door_already_open
