// A carried book, which a click in the bar opens.

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"
#include "behaviours/families/carried_item.h"

namespace qv::gen_book_full {

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<book::Open>(pTable);
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
}

}  // namespace qv::gen_book_full
