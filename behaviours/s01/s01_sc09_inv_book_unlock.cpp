// The book from the sanctum's chest.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s01/two_books.h"

namespace qv::s01_sc09_inv_book_unlock {
namespace {

void Read(LevelObject& pObj) { s01::OpenCurrentBook(pObj, &pObj); }

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Read>(pTable);
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
}

}  // namespace qv::s01_sc09_inv_book_unlock
