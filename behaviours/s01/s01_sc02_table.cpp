// The table on the tower top.

#include "behaviours/common/common.h"
#include "behaviours/s01/magic_field.h"

namespace qv::s01_sc02_table {
namespace {

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return CursorIf(pObj.state == s01::magic_field::kFieldStands, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s01::magic_field::Setup(pTable);
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s01_sc02_table
