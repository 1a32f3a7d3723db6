// The top crate in its new place. It appears at the first push and settles at the second, which uncovers the lid.

#include "behaviours/common/common.h"

namespace qv::s00_sc01_scr_moved_crate {
namespace {

enum State { kUnseen, kHalfMoved, kSettling, kSettled };

int Pushes(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "CrateMoved"); }

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUnseen && Pushes(pObj) == 1) {
    pObj.state = kHalfMoved;
    FadeIn(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kHalfMoved && !IsFading(pObj)) {
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    if (Pushes(pObj) != 2) return;
    pObj.state = kSettling;
    FadeToNextCell(pObj);
  } else if (pObj.state == kSettling && !IsFading(pObj)) {
    pObj.state = kSettled;
    cm::AddGlobalIntIndirect(pObj, "SetFlag1", 1);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s00_sc01_scr_moved_crate
