// The journal from the chamber, which a click in the bar opens.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s00_sc03_inv_journal {
namespace {

void Read(LevelObject& pObj) {
  pObj.Panels().OpenBook({.flag = pObj.data.String("JournalOpened"), .book = "TembricJournal"});
}

}  // namespace

void Define(BehaviourTable& pTable) { carried::SetupTouchable<Read>(pTable); }

}  // namespace qv::s00_sc03_inv_journal
