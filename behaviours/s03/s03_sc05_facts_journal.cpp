// The journal in which the library's facts are gathered, a page for each in the order of their finding. It goes with
// the first level change after the story has been solved.

#include <string>

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s03/journal.h"

namespace qv::s03_sc05_facts_journal {
namespace {

// Keeps a growing list of page numbers in the object's own data and shows it as a book. A fact
// giver calls AddFactsToTheJournal through the behaviour table, which stores one number, and a
// touch calls Read, which turns the stored numbers into headings and bodies. The count in
// "NumOfFacts" ties the two together.
constexpr Colour kHeadingInk{0, 0, 0};
constexpr Colour kBodyInk{30, 30, 30};

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  pObj.data.Set("NumOfFacts", 0);
  cm::SetGlobalValIndirect(pObj, "JournalPicked", true);
}

void OnLevelExit(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "SmallRoomPuzzleSolved")) carried::Destroy(pObj);
}

void AddFactsToTheJournal(LevelObject&, LevelObject& pJournal, int pPage) {
  // The raised count is also the number in the key, so the third fact goes under 3. WritePages
  // relies on these numbers running from 1 without a gap.
  pJournal.data.Set(Numbered("Page_", pJournal.data.Add("NumOfFacts", 1)), pPage);
}

BookText WritePages(const LevelObject& pObj) {
  const std::string& prefix = pObj.data.String(IsCasualMode(pObj) ? "BookStringPrefixEasy" : "BookStringPrefix");
  BookText text;
  for (int page = 0; page < pObj.data.Int("NumOfFacts"); ++page) {
    // The book's pages count from 0 but the keys from 1.
    const std::string pageKey = Numbered("Page_", page + 1);
    Require(pObj.data.HasInt(pageKey), "the journal counts more facts than it holds");
    // A last digit picks the part of the fact: for a stored 4, the heading's id ends in 40 and the
    // body's in 41.
    const std::string fact = Numbered(prefix, pObj.data.Int(pageKey));
    text.push_back({.page = page, .colour = kHeadingInk, .text = TextOf(pObj, fact + '0')});
    text.push_back({.page = page, .colour = kBodyInk, .text = TextOf(pObj, fact + '1')});
  }
  return text;
}

void Read(LevelObject& pObj) {
  const std::string& flag = pObj.data.String("BookFlag");
  // Without facts WritePages would give no text at all, so the book named in "BookName" is opened
  // instead.
  if (pObj.data.Int("NumOfFacts") > 0) {
    pObj.Panels().OpenBook(pObj, flag, WritePages(pObj), book::kHandwrittenFont);
  } else {
    pObj.Panels().OpenBook(
        {.owner = &pObj, .flag = flag, .book = pObj.data.String("BookName"), .font = book::kHandwrittenFont});
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Read>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelExit = OnLevelExit;
  // Facts look this entry up in the journal's table, and their Require fails without it.
  pTable.Offer(s03::op::AddFactsToTheJournal, AddFactsToTheJournal);
}

}  // namespace qv::s03_sc05_facts_journal
