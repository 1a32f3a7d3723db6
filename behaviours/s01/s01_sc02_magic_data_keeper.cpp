// The journal, with a page for each fact that the player has found. Reading the page of a spell teaches it. The unlock
// spell stays obscure until the flag behind "ActivatorFlag1" is set, and must be read again then.

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s01/journal.h"

namespace qv::s01_sc02_magic_data_keeper {
namespace {

enum State { kUnlockPageObscure, kUnlockPageClear };

constexpr int kNoPageShown = -1;
constexpr int kSecondsBeforeHelp = 300;

constexpr Colour kHeadingInk{0, 0, 0};
constexpr Colour kBodyInk{92, 22, 22};

// Pages count from 1. Each holds the stem of its three text ids.
void WritePage(LevelObject& pObj, int pPage, int pFact) {
  pObj.data.Set(Numbered("BookData_", pPage), Numbered(pObj.data.String("BookStringPrefix"), pFact));
}

void AddFactsToTheJournal(LevelObject& pObj, int pFact) { WritePage(pObj, pObj.data.Add("NumOfFacts", 1), pFact); }

void OnInit(LevelObject& pObj) {
  carried::OnInit(pObj);
  pObj.data.Set("NumOfFacts", 0);
  pObj.data.Set("MaxPage", kNoPageShown);
  AddFactsToTheJournal(pObj, pObj.data.Int("BookName"));
}

// The page of a spell's fact, or 0 before it is given. A fact that has just come in is on the last page.
int SettlePage(LevelObject& pObj, const Key& pFactAlias) {
  int page = cm::GetGlobalIntIndirect(pObj, pFactAlias);
  if (page == s01::kFactJustGiven) {
    page = pObj.data.Int("NumOfFacts");
    cm::SetGlobalValIndirect(pObj, pFactAlias, page);
  }
  return page > s01::kFactJustGiven ? page : 0;
}

bool IsUnlockSpellClear(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1"); }

bool IsHelpDue(const LevelObject& pObj) {
  return IsCasualMode(pObj) && pObj.data.Bool("SetTime") &&
         pObj.Stage().ClockSeconds() - kSecondsBeforeHelp > pObj.data.Int("StartTime");
}

void ReviseUnlockPage(LevelObject& pObj, int pPage) {
  if (IsUnlockSpellClear(pObj)) {
    pObj.state = kUnlockPageClear;
    WritePage(pObj, pPage, pObj.data.Int("Change1"));
  } else if (!pObj.data.Bool("FurtherTextChange")) {
    if (!IsHelpDue(pObj)) return;
    pObj.data.Set("FurtherTextChange", true);
    WritePage(pObj, pPage, pObj.data.Int("Change2"));
  } else if (!IsCasualMode(pObj)) {
    pObj.data.Set("FurtherTextChange", false);
    WritePage(pObj, pPage, pObj.data.Int("UnlockBook"));
  }
}

// "MaxPage" counts from 0, and a fact counts as read once the page before it has been shown.
bool HasReadUnknownSpell(const LevelObject& pObj, int pPage, const Key& pSpellAlias) {
  return pPage != 0 && pObj.data.Int("MaxPage") >= pPage - 2 && !cm::GetGlobalBoolIndirect(pObj, pSpellAlias);
}

void LearnIfRead(LevelObject& pObj, int pPage, const Key& pSpellAlias) {
  if (HasReadUnknownSpell(pObj, pPage, pSpellAlias)) cm::SetGlobalValIndirect(pObj, pSpellAlias, true);
}

void StartWaitForHelp(LevelObject& pObj, int pUnlockPage) {
  if (!HasReadUnknownSpell(pObj, pUnlockPage, "Flag_BraskoUm") || pObj.data.Bool("SetTime")) return;
  pObj.data.Set("SetTime", true);
  pObj.data.Set("StartTime", pObj.Stage().ClockSeconds());
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);

  const int dispelPage = SettlePage(pObj, "Flag_Dispel");
  const int mirrorPage = SettlePage(pObj, "Flag_Mirror");
  const int unlockPage = SettlePage(pObj, "Flag_Unlock");
  if (pObj.state == kUnlockPageObscure && unlockPage != 0) ReviseUnlockPage(pObj, unlockPage);

  if (pObj.data.Int("MaxPage") > kNoPageShown) {
    LearnIfRead(pObj, dispelPage, "Flag_DunMirek");
    LearnIfRead(pObj, mirrorPage, "Flag_OskaVarn");
    if (IsUnlockSpellClear(pObj)) {
      LearnIfRead(pObj, unlockPage, "Flag_BraskoUm");
    } else {
      StartWaitForHelp(pObj, unlockPage);
    }
    pObj.data.Set("MaxPage", kNoPageShown);
  }

  carried::FinishIfUsed(pObj);
}

void Read(LevelObject& pObj) {
  BookText text;
  for (int index = 0; index < pObj.data.Int("NumOfFacts"); ++index) {
    const std::string& stem = pObj.data.String(Numbered("BookData_", index + 1));
    Require(!stem.empty(), "the journal counts a page that it does not have");
    text.push_back({index, kHeadingInk, 0, TextOf(pObj, stem + "0")});
    text.push_back({index, kBodyInk, 0, TextOf(pObj, stem + "1")});
    text.push_back({index, kBodyInk, 1, TextOf(pObj, stem + "2")});
  }
  pObj.Panels().OpenBook(pObj, pObj.data.String("BookFlag"), text, book::kHandwrittenFont);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Read>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(s01::op::AddFactsToTheJournal, AddFactsToTheJournal);
}

}  // namespace qv::s01_sc02_magic_data_keeper
