/*
 * Fills a behaviour table with defaults, so that a behaviour need only replace the callbacks in
 * which it differs. It has to run before those replacements, because it assigns its callbacks
 * unconditionally and would overwrite them.
 */
#include "behaviours/common/setup_table.h"

#include "behaviours/common/basics.h"

namespace qv::cm {

void SetupTable(BehaviourTable& pTable) {
  pTable.OnInit = DoNothing;
  pTable.OnLoad = DoNothing;
  pTable.OnSave = DoNothing;
  pTable.OnLevelLoad = DoNothing;
  pTable.OnLevelExit = DoNothing;
  pTable.OnUse = [](LevelObject&, LevelObject*) {};
  pTable.OnUpdate = DoNothing;
  pTable.OnClick = [](LevelObject&, std::string_view, LevelObject*, int, int, int) { return false; };
  pTable.OnDraw = [](LevelObject&, Canvas&) {};
  pTable.OnMoused = [](LevelObject& pObj) { pObj.Effect().Stop(); };
  pTable.OnUnMoused = DoNothing;
  pTable.OnMouseEnter = DoNothing;
  pTable.OnMouseLeave = DoNothing;
  pTable.GetCursorInfo = PointerCursor;
  pTable.GetParticleSystemInfo = [](LevelObject&, int, std::string_view) { return HoverSparkle(true); };
}

}  // namespace qv::cm
