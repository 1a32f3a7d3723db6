// A carried note. Its first reading can add a hint, and every reading can retire one.

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"
#include "behaviours/families/carried_item.h"

namespace qv::gen_book_info {
namespace {

void Read(LevelObject& pObj) {
  if (pObj.data.HasString("HintToBeAdded") && !pObj.data.Bool("HintAlreadyAdded")) {
    cm::AddHint(pObj);
    pObj.data.Set("HintAlreadyAdded", true);
  }
  cm::DisableHint(pObj);
  book::OpenAsNote(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Read>(pTable);
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
}

}  // namespace qv::gen_book_info
