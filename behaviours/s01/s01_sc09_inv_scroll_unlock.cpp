// A scroll that lies in the sanctum, to be read like a book.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s01/two_books.h"

namespace qv::s01_sc09_inv_scroll_unlock {
namespace {

void Read(LevelObject& pObj) { s01::OpenCurrentBook(pObj, nullptr); }

// Without "DestroyLevel" it goes on the way to level 0.
void OnLevelExit(LevelObject& pObj) {
  if (pObj.Stage().NextLevel() == pObj.data.Int("DestroyLevel")) carried::Destroy(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Read>(pTable);
  pTable.OnLevelExit = OnLevelExit;
}

}  // namespace qv::s01_sc09_inv_scroll_unlock
