// What a player can bring about in each kind of panel.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "host/panel_stack.h"

namespace qv::host {
namespace {

using Write = Outcome::Write;

constexpr int kNoOwner = 0;

Write Flag(std::string_view pFlag, std::variant<bool, int> pValue = true) {
  return {Write::kFlag, std::string(pFlag), pValue};
}

Write Own(std::string_view pKey, std::variant<bool, int> pValue = true) {
  return {Write::kOwner, std::string(pKey), pValue};
}

// The only outcome is "close", which sets the flag to true. An empty flag is allowed, as Apply
// skips writes with an empty key.
Panel Text(const char* pKind, std::string_view pSubject, int pOwnerId, std::string_view pFlag) {
  return {pKind, std::string(pSubject), pOwnerId, {{"close", {Flag(pFlag)}}}};
}

// Solving and skipping both set the flag, so the flag alone does not tell them apart; a skip also
// marks `PuzzleSkipped` on the owner. "close" writes nothing. All three close the panel, as
// `closes` defaults to true.
Panel Puzzle(const char* pKind, int pOwnerId, std::string_view pFlag) {
  return {pKind, "", pOwnerId, {{"solve", {Flag(pFlag)}}, {"skip", {Flag(pFlag), Own("PuzzleSkipped")}}, {"close"}}};
}

Panel Unsolvable(const char* pKind) { return {pKind, "", kNoOwner, {{"close"}}}; }

std::string Number(int pNumber) { return fmt::format("number {}", pNumber); }

// An ending without an option becomes "end"; an option `Yes` becomes "choose Yes". Each listed key
// and flag is set to true, and `closes` keeps its default, so the panel closes.
Outcome OutcomeOf(const DialogData::Ending& pEnding) {
  Outcome outcome{.name = pEnding.option.empty() ? "end" : "choose " + pEnding.option,
                  .operations = {pEnding.operation}};
  for (const std::string& key : pEnding.ownerBooleans) outcome.writes.push_back(Own(key));
  for (const std::string& flag : pEnding.stageFlags) outcome.writes.push_back(Flag(flag));
  return outcome;
}

// The panel stays open after an option unless one of its actions is `kExit`. Writes and operations
// go into separate lists, so the flags are set before the first operation is called, even if the
// script puts a call ahead of a flag. Other kinds of action are passed over here.
Outcome OutcomeOf(const DialogScript::Option& pOption) {
  using Kind = DialogScript::Action::Kind;
  Outcome outcome{.name = "choose " + pOption.id, .closes = false};
  for (const auto& [kind, argument] : pOption.actions) {
    if (kind == Kind::kSetOwnerFlagNow) outcome.writes.push_back(Own(argument));
    if (kind == Kind::kCallOwnerLater) outcome.operations.push_back(argument);
    if (kind == Kind::kExit) outcome.closes = true;
  }
  return outcome;
}

}  // namespace

void PanelStack::OpenIntroOverlay(std::string_view pFlag, std::string_view pTextId, std::string_view pImageId) {
  Open(Text("IntroOverlay", pTextId, kNoOwner, pFlag), pImageId);
}

// The text serves as the panel's subject, so it is part of the title under which the panel is
// reported, while `pTitle` is only an input. With an empty flag, closing writes nothing.
void PanelStack::OpenMessageBox(std::string_view pTitle, std::string_view pText) {
  Open(Text("MessageBox", pText, kNoOwner, ""), pTitle);
}

void PanelStack::OpenPicture(LevelObject& pOwner, std::string_view pFlag) {
  Open(Text("Picture", pOwner.bigImage, pOwner.id, pFlag));
}

void PanelStack::OpenReading(LevelObject& pOwner, std::string_view pFlag, std::string_view pTextId,
                             std::string_view pFont) {
  Open(Text("Reading", pTextId, pOwner.id, pFlag), pFont);
}

// `bookPages` holds a count, while pages are numbered from 0: 5 pages make 4 the last page. A book
// that is not listed gets 0, a single page without "turn".
void PanelStack::OpenBook(const StoredBook& pBook) {
  const auto pages = data_.bookPages.find(pBook.book);
  OpenPages(Text("Book", pBook.book, pBook.owner != nullptr ? pBook.owner->id : kNoOwner, pBook.flag),
            pages != data_.bookPages.end() ? pages->second - 1 : 0, pBook.font);
}

// The last page is the highest that a paragraph names, in whatever order they come; empty text
// gives page 0.
void PanelStack::OpenBook(LevelObject& pOwner, std::string_view pFlag, const BookText& pText, std::string_view pFont) {
  lastBookText_ = pText;
  int lastPage = 0;
  for (const BookParagraph& paragraph : pText) lastPage = std::max(lastPage, paragraph.page);
  OpenPages(Text("Book", "", pOwner.id, pFlag), lastPage, pFont);
}

// "turn" has to be added before ShowPage, which removes it again if page 0 is already the last.
// ShowPage also writes the owner's `MaxPage`, so opening a book sets it to 0.
void PanelStack::OpenPages(Panel pBook, int pLastPage, std::string_view pFont) {
  pBook.lastPage = pLastPage;
  pBook.outcomes.push_back({.name = "turn", .closes = false});
  ShowPage(pBook, 0);
  Open(std::move(pBook), pFont);
}

void PanelStack::OpenMeter(LevelObject& pOwner, int pFireShare, int pWaterShare, std::string_view pFlag) {
  Open(Text("Meter", fmt::format("{} {}", pFireShare, pWaterShare), pOwner.id, pFlag));
}

// An id that is not stored yields a default DialogData rather than an error. Without options, the
// dialog's `end` is the ending to reach. "close" calls the operation of that `end` too, but makes
// none of its writes.
void PanelStack::OpenDialog(LevelObject& pOwner, std::string_view pDialogId, CloseButton pButton) {
  const auto stored = data_.dialogs.find(pDialogId);
  const DialogData dialog = stored != data_.dialogs.end() ? stored->second : DialogData{};

  Panel panel{"Dialog", std::string(pDialogId), pOwner.id};
  for (const DialogData::Ending& option : dialog.options) panel.outcomes.push_back(OutcomeOf(option));
  if (dialog.options.empty()) panel.outcomes.push_back(OutcomeOf(dialog.end));
  if (pButton == CloseButton::kShown) panel.outcomes.push_back({.name = "close", .operations = {dialog.end.operation}});
  Open(std::move(panel));
}

// Unlike in a stored dialog, "close" here calls nothing on the owner.
void PanelStack::OpenDialog(LevelObject& pOwner, const DialogScript& pScript, CloseButton pButton) {
  lastDialogScript_ = pScript;
  Panel panel{"Dialog", pScript.prompt, pOwner.id};
  for (const DialogScript::Option& option : pScript.options) panel.outcomes.push_back(OutcomeOf(option));
  if (pButton == CloseButton::kShown) panel.outcomes.push_back({"close"});
  Open(std::move(panel));
}

void PanelStack::OpenJigsaw(LevelObject& pOwner, std::string_view pFlag, int pNumber) {
  Open(Puzzle("Jigsaw", pOwner.id, pFlag), Number(pNumber));
}

void PanelStack::OpenSequence(LevelObject& pOwner, std::string_view pFlag, int pNumber) {
  Open(Puzzle("Sequence", pOwner.id, pFlag), Number(pNumber));
}

void PanelStack::OpenSlider(std::string_view pFlag, int pNumber) {
  Open(Puzzle("Slider", kNoOwner, pFlag), Number(pNumber));
}

void PanelStack::OpenMemory(std::string_view pFlag) { Open(Puzzle("Memory", kNoOwner, pFlag)); }

void PanelStack::OpenPassword(LevelObject& pOwner, std::string_view pFlag, int pNumber) {
  Open(Puzzle("Password", pOwner.id, pFlag), Number(pNumber));
}

// An unsolvable lock offers only "close" and carries no owner, but is still reported with its
// solution.
void PanelStack::OpenNumberLock(LevelObject& pOwner, const NumberLock& pLock) {
  Open(pLock.solvable ? Puzzle("NumberLock", pOwner.id, pLock.flag) : Unsolvable("NumberLock"),
       fmt::format("solution {}, background {}, digits {}", pLock.solution, pLock.background, pLock.digitImages));
}

void PanelStack::OpenWinding(std::string_view pFlag, std::string_view pSolution) {
  Open(Puzzle("Winding", kNoOwner, pFlag), fmt::format("solution {}", pSolution));
}

void PanelStack::OpenCircuit(LevelObject& pOwner, std::string_view pFlag, std::string_view pBackground, int pNumber) {
  Open(Puzzle("Circuit", pOwner.id, pFlag), fmt::format("number {}, background {}", pNumber, pBackground));
}

void PanelStack::OpenStoryOrder(LevelObject& pOwner, std::string_view pFlag) {
  Open(Puzzle("StoryOrder", pOwner.id, pFlag));
}

void PanelStack::OpenSliding(LevelObject& pOwner, std::string_view pFlag) { Open(Puzzle("Sliding", pOwner.id, pFlag)); }

void PanelStack::OpenSafeSlider(LevelObject& pOwner, std::string_view pFlag) {
  Open(Puzzle("SafeSlider", pOwner.id, pFlag));
}

void PanelStack::OpenCodeGuess(LevelObject& pOwner, std::string_view pFlag) {
  Open(Puzzle("CodeGuess", pOwner.id, pFlag));
}

void PanelStack::OpenVaultDial(LevelObject& pOwner, std::string_view pFlag) {
  Open(Puzzle("VaultDial", pOwner.id, pFlag));
}

void PanelStack::OpenFifteen(LevelObject& pOwner, std::string_view pFlag) { Open(Puzzle("Fifteen", pOwner.id, pFlag)); }

// "lose" comes on top of the usual puzzle outcomes and sets only the fail flag; a disabled panel
// can just be closed.
void PanelStack::OpenPressure(std::string_view pFlag, std::string_view pFailFlag, bool pDisabled) {
  if (pDisabled) return Open(Unsolvable("Pressure"));
  Panel panel = Puzzle("Pressure", kNoOwner, pFlag);
  panel.outcomes.push_back({"lose", {Flag(pFailFlag)}});
  Open(std::move(panel));
}

void PanelStack::OpenArcade(LevelObject& pOwner, std::string_view pPrizeFlag) {
  constexpr int kBall = 1;
  constexpr int kCoin = 2;
  const bool withBall = pOwner.data.Bool("ShowBall");
  // Read at opening: a win writes 1 if the ball is shown or the flag already holds 1, and 2
  // otherwise. Without this test, a win with `ShowBall` off would turn a waiting 1 into 2.
  const bool ballWaits = flags_.Int(pPrizeFlag) == kBall;

  Outcome win{"win", {Flag(pPrizeFlag, withBall || ballWaits ? kBall : kCoin)}};
  Outcome lose{"lose"};
  if (withBall) {
    win.writes.push_back(Own("ArcadeState", 1));
    lose.writes.push_back(Own("ArcadeState", 1));
  }
  Open({"Arcade", "", pOwner.id, {win, lose, {"skip", {Own("SkipButtonPressed")}}, {"close"}}});
}

void PanelStack::OpenHydraulic(LevelObject& pOwner, std::string_view pCraneFlag, std::string_view pBedFlag,
                               int pPowerLevel) {
  constexpr int kFullPower = 2;
  Panel panel = Unsolvable("Hydraulic");
  // Any level other than 2 leaves just "close" and no owner. The owner id is needed for the
  // `PuzzleSkipped` write. The switches write fixed values and keep the panel open, so they can be
  // used repeatedly and in any order.
  if (pPowerLevel == kFullPower) {
    panel.ownerId = pOwner.id;
    panel.outcomes = {{.name = "switch lift up", .writes = {Flag(pCraneFlag, true)}, .closes = false},
                      {.name = "switch lift down", .writes = {Flag(pCraneFlag, false)}, .closes = false},
                      {.name = "switch bed on", .writes = {Flag(pBedFlag, true)}, .closes = false},
                      {.name = "switch bed off", .writes = {Flag(pBedFlag, false)}, .closes = false},
                      {"skip", {Own("PuzzleSkipped")}},
                      {"close"}};
  }
  Open(std::move(panel), fmt::format("power {}", pPowerLevel));
}

void PanelStack::OpenBoardRepair(LevelObject& pOwner, std::string_view pFlag) {
  Panel panel = Puzzle("BoardRepair", pOwner.id, pFlag);
  // Even "close" then writes `ReturnMobo`, so the owner is marked whichever way the panel ends.
  for (Outcome& outcome : panel.outcomes) outcome.writes.push_back(Own("ReturnMobo"));
  Open(std::move(panel));
}

void PanelStack::OpenBattle(LevelObject& pOwner, std::string_view pWonFlag) {
  const CustomData& data = pOwner.data;
  const Outcome half{.name = "half", .writes = {Flag(data.String("HalfBattle"))}, .closes = false};
  // Capping before the addition keeps the new count at kLargestNumber + 1 at most; a stored 2
  // becomes 3. It is worked out at opening and shared by both endings.
  const int fights = std::min(data.Int("FightNumber"), kLargestNumber) + 1;
  const auto end = [&](const char* pName, bool pWon) {
    // A loss writes false to the won flag, so an earlier win does not outlast it.
    return Outcome{pName, {Flag(data.String("BattleEnd")), Own("FightNumber", fights), Flag(pWonFlag, pWon)}};
  };
  Open({"Battle", "", pOwner.id, {half, end("win", true), end("lose", false)}});
}

}  // namespace qv::host
