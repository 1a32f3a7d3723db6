// The room of the last battle. Every polygon is an exit, by the keys of its own number plus one.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc01_bg {
namespace {

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) {
    ReleaseHeld(pObj);
    return false;
  }
  cm::LoadNextLevel(pObj, pPolyNum + 1);
  PlayOwnSample(pObj, "MovementSound");
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == 0 && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<s07::kCastleLevel>(pTable);
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s07_sc01_bg
