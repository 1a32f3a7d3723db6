/*
 * Opens a book or a note in a panel, handing over the flag name, the handwritten font and the book
 * name that Eased picks for the mode.
 */
#include "behaviours/families/book.h"

namespace qv::book {

const std::string& Eased(const LevelObject& pObj, const Key& pKey, const Key& pEasyKey) {
  // Without an easy key, casual mode falls back to the ordinary one.
  return pObj.data.String(IsCasualMode(pObj) && pObj.data.HasString(pEasyKey) ? pEasyKey : pKey);
}

void Open(LevelObject& pObj) {
  pObj.Panels().OpenBook({.owner = &pObj,
                          .flag = pObj.data.String("BookFlag"),
                          .book = Eased(pObj, "BookName", "EasyBookName"),
                          .font = kHandwrittenFont});
}

void OpenAsNote(LevelObject& pObj) {
  pObj.Panels().OpenReading(pObj, pObj.data.String("BookFlag"), Eased(pObj, "BookName", "EasyBookName"),
                            kHandwrittenFont);
}

}  // namespace qv::book
