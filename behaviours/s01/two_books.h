#pragma once

// The sanctum's book and scroll each show one of two stored books.

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"

namespace qv::s01 {

// The second one once the flag behind "ActivatorFlag1" is set.
inline void OpenCurrentBook(const LevelObject& pObj, LevelObject* pOwner) {
  const int number = cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1") ? 2 : 1;
  const std::string& flag = pObj.data.String(Numbered("BookFlag", number));
  const std::string& name = book::Eased(pObj, Numbered("BookName", number), Numbered("EasyBookName", number));
  pObj.Panels().OpenBook({.owner = pOwner, .flag = flag, .book = name, .font = book::kHandwrittenFont});
}

}  // namespace qv::s01
