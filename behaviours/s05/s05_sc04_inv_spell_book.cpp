// The spell book, which a click in the bar opens. Reading far enough into it teaches a further spell.

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s05/spell_book.h"

namespace qv::s05_sc04_inv_spell_book {
namespace {

enum State { kUnread, kRead };

// A phone spreads the same text over more pages.
bool HasBeenReadFarEnough(const LevelObject& pObj) {
  const int page = pObj.data.Int("MaxPage");
  return page > 2 || (page > 1 && pObj.Game().DeviceType() != "phone");
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);
  if (pObj.state == kUnread && HasBeenReadFarEnough(pObj)) {
    pObj.state = kRead;
    cm::SetGlobalValIndirect(pObj, "BookFlag2", true);
  }
  carried::FinishIfUsed(pObj);
}

void ChangeBook(LevelObject& pObj) { pObj.data.Set("BookName", pObj.data.String("BookChange1")); }

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<book::Open>(pTable);
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(s05::op::ChangeBook, ChangeBook);
}

}  // namespace qv::s05_sc04_inv_spell_book
