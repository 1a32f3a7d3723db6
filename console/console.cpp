/*
 * Turns a line of text into actions on a game and its player. Execute splits the line into words,
 * Dispatch picks a handler by the first one, and the handlers that act read their words to the end
 * before they call BeginAction, so a malformed line fails before the game is touched. What a
 * command has to say goes into answer_, which Execute returns; what cannot be done leaves through
 * Fail as an Error. Start-up, restart and copying all build the game and player as a pair, with
 * the game reporting its events to memory_.
 */
#include "console/console.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "console/condition.h"
#include "console/look.h"
#include "console/naming.h"
#include "host/error.h"
#include "host/files.h"
#include "host/saved_game.h"

namespace qv::console {
namespace {

using host::Fail;

// In ticks: the limit of `wait until` when no `within` is given, and the point from which
// WaitForRest gives up on an object that is still busy.
constexpr int kUsualBound = 3000;
constexpr int kLongestWait = 1'000'000;

constexpr std::string_view kHelp =
    R"(click OBJECT [POLYGON]         with a bare pointer; OBJECT@2 is the second of a name
use ITEM on OBJECT [POLYGON]   picks ITEM up, unless it is held, and clicks with it
hold ITEM | let go             picks it up; lets it go
hover [OBJECT [POLYGON]]       rests the pointer there, or nowhere
open bar | close bar
close OBJECT                   the close button of its close-up
solve | skip | close | end | choose ID | turn [N | all] | half | win | lose | switch WHAT HOW
                               in a panel; `look` says which it has
wait [TICKS]                   without a number, until all has come to rest
wait until CONDITION [within TICKS]
expect CONDITION               as in: expect level 2 and bar key and not flag DoorOpen
save FILE | load FILE
look | help)";

// Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 fail. With `within 0` the condition is
// checked once and no tick passes.
int CheckedTicks(int pTicks) {
  if (pTicks < 0 || pTicks > kLongestWait) Fail("a wait lasts from 0 to {} ticks", kLongestWait);
  return pTicks;
}

}  // namespace

Console::Console(Catalogue pCatalogue, host::StageLibrary& pLibrary, const ConsoleOptions& pOptions, Observer pObserver)
    : catalogue_(pCatalogue), library_(pLibrary), options_(pOptions), memory_(std::move(pObserver)) {
  // Set before StartUp, which hands memory_ to the new game, so that the option holds from the
  // first event on.
  memory_.wantsDetail = options_.detail;
  std::tie(game_, player_) = StartUp(options_.game);
  game_->Begin(options_.stage);
}

std::string Console::Execute(std::string_view pLine) {
  Words words(pLine);
  // A line without words leaves the last answer as it was and draws no frame.
  if (words.AtEnd()) return "";
  answer_.clear();
  Dispatch(words);
  game_->DrawFrame();
  return answer_;
}

std::string Console::Save() {
  player_->GetReady();
  return player_->Save();
}

void Console::Load(std::string_view pBytes) { player_->Load(pBytes); }

void Console::RestartAndLoad(std::string_view pBytes) {
  // A copy, so that a failed load leaves the old seed in place. Seed 7 becomes 8 here and, once
  // options_ has taken it over, 9 at the next restart.
  ConsoleOptions options = options_;
  ++options.game.seed;  // or every restart would repeat the same random numbers
  auto [game, player] = [&] {
    // Lifts the silence when the lambda is left, by an exception too. The old and the new game
    // share memory_, which still notes what the start-up tells; only the observer is held back.
    struct Quiet {
      Memory& memory;
      ~Quiet() { memory.quiet = false; }
    } quiet{memory_};
    memory_.quiet = true;
    return StartUp(options.game);
  }();
  // Outside the lambda, so the observer does hear what the load tells.
  player->Load(pBytes);

  // Nothing can fail from here on, so a failed load leaves the game that was. The old player goes before its game.
  options_ = options;
  player_ = std::move(player);
  game_ = std::move(game);
}

std::unique_ptr<Console> Console::LoadedCopy(std::string_view pBytes, Observer pObserver) const {
  return LoadedCopy(host::Decode(pBytes), std::move(pObserver));
}

// The copy has a memory of its own, which holds what its own start-up and load told it and nothing
// that this console remembers. The working variables and the unsaved state are set after the load,
// so that the load cannot overwrite them.
std::unique_ptr<Console> Console::LoadedCopy(const host::SavedGame& pSaved, Observer pObserver) const {
  auto copy = std::make_unique<Console>(catalogue_, library_, options_, std::move(pObserver));
  copy->Player().Load(pSaved);
  copy->Game().SetWorking(game_->Working());
  copy->Game().SetUnsaved(game_->Unsaved());
  return copy;
}

void Console::BeginNewGame() {
  // Before Begin, so that what entering the stage tells counts for the new game.
  memory_.BeginGame();
  game_->Begin(options_.stage);
}

// Enters no stage: the caller must follow with Begin or a load. The game lives on the heap, so the
// player's hold on it stays good while the pair is moved about.
std::pair<std::unique_ptr<host::Game>, std::unique_ptr<host::Player>> Console::StartUp(
    const host::GameOptions& pOptions) {
  auto game = std::make_unique<host::Game>(catalogue_, library_, pOptions, memory_);
  auto player = std::make_unique<host::Player>(*game);
  return {std::move(game), std::move(player)};
}

void Console::Dispatch(Words& pWords) {
  const std::string_view verb = pWords.Take("a command");
  if (verb == "click") return Click(pWords);
  if (verb == "use") return Use(pWords);
  if (verb == "hold") return Hold(pWords);
  if (verb == "let") return LetGo(pWords);
  if (verb == "hover") return Hover(pWords);
  if (verb == "open") return Open(pWords);
  if (verb == "close") return Close(pWords);
  if (verb == "turn") return Turn(pWords);
  if (verb == "wait") return Wait(pWords);
  if (verb == "expect") return Expect(pWords);
  if (verb == "save") return SaveFile(pWords);
  if (verb == "load") return LoadFile(pWords);
  // These go to the open panel with their verb as part of the outcome. A bare `close` gets there
  // too, by way of Close.
  for (const std::string_view outcome : {"solve", "skip", "end", "choose", "half", "win", "lose", "switch"}) {
    if (verb == outcome) return Reach(verb, pWords);
  }
  if (verb != "look" && verb != "help") Fail("unknown command {:?}; try `help`", verb);
  pWords.ExpectEnd();
  answer_ = verb == "look" ? Look(*game_, *player_) : std::string(kHelp);
}

void Console::BeginAction() {
  // GetReady comes first, so what is told while it runs still falls to the action before.
  player_->GetReady();
  memory_.BeginAction();
}

Console::Target Console::ReadTarget(Words& pWords) {
  // Braces evaluate from left to right, so the name is taken before the number. The name is a view
  // and must not outlive the line.
  const Target target = {pWords.Take("an object"), pWords.TakeIntIfAny()};
  pWords.ExpectEnd();
  return target;
}

std::pair<host::LiveObject&, int> Console::Resolve(const Target& pTarget) const {
  host::LiveObject& live = Named(Stage(), pTarget.name, pTarget.polygon);
  // Without a number, the first active polygon is meant; if FirstActive gives a negative number,
  // such as -1, polygon 0 stands in.
  return {live, pTarget.polygon.value_or(std::max(0, live.obj.polygons.FirstActive()))};
}

// A click that is not taken is an answer and no failure. PickUp clicks without coming through
// here, so clickTaken_ tells of targets only, not of picking up.
void Console::ClickOn(const Target& pTarget) {
  const auto [live, polygon] = Resolve(pTarget);
  clickTaken_ = player_->Click(live, polygon);
  answer_ = clickTaken_ ? "" : "not taken";
}

void Console::PickUp(std::string_view pItem) {
  if (Stage().HeldObject() != nullptr) Fail("{} is on the pointer; let go first", HeldName(Stage()));
  const auto [live, polygon] = Resolve({pItem});
  // Asked before the click, which may itself set the object in motion; it only serves to explain a
  // failure.
  const bool busy = live.IsBusy();
  player_->Click(live, polygon);
  // The item need not arrive with the click itself, so the player gets ready once more before this
  // counts as failed.
  if (Stage().HeldObject() == nullptr) player_->GetReady();
  if (Stage().HeldObject() == nullptr) {
    Fail("{} did not come onto the pointer{}", pItem, busy ? "; it had not come to rest, so wait first" : "");
  }
  pickedName_ = pItem;
  pickedId_ = Stage().HeldObject()->id;
}

// Three things count as holding: the held object's own name, the name last asked for while that
// same piece is held, and any name that leads to the held object, such as `key@2`. If `hold coins`
// brought a piece called coin with id 12, then coins fits for as long as id 12 is on the pointer.
bool Console::IsHolding(std::string_view pItem) const {
  const LevelObject* held = Stage().HeldObject();
  if (held == nullptr) return false;
  if (held->name == pItem || (held->id == pickedId_ && pickedName_ == pItem)) return true;
  const host::LiveObject* named = FindNamed(Stage(), pItem);
  return named != nullptr && &named->obj == held;
}

void Console::Click(Words& pWords) {
  const Target target = ReadTarget(pWords);
  BeginAction();
  // Checked after BeginAction, since getting ready can change what the pointer holds.
  if (Stage().HeldObject() != nullptr) Fail("{} is on the pointer; use it or let go", HeldName(Stage()));
  ClickOn(target);
}

void Console::Hold(Words& pWords) {
  const std::string_view item = pWords.Take("an item");
  pWords.ExpectEnd();
  BeginAction();
  PickUp(item);
}

void Console::Use(Words& pWords) {
  const std::string_view item = pWords.Take("an item");
  pWords.Expect("on");
  const Target target = ReadTarget(pWords);
  BeginAction();
  // An item that is already held is not clicked again. Any other held item makes PickUp fail.
  if (!IsHolding(item)) {
    PickUp(item);
    player_->GetReady();
    if (!IsHolding(item)) Fail("{} did not stay on the pointer", item);
  }
  ClickOn(target);
}

void Console::LetGo(Words& pWords) {
  pWords.Expect("go");
  pWords.ExpectEnd();
  BeginAction();
  player_->LetGo();
}

void Console::Hover(Words& pWords) {
  if (pWords.AtEnd()) {
    BeginAction();
    return player_->MoveAway();
  }
  const Target target = ReadTarget(pWords);
  BeginAction();
  const auto [live, polygon] = Resolve(target);
  player_->Hover(live, polygon);
}

void Console::Open(Words& pWords) {
  pWords.Expect("bar");
  pWords.ExpectEnd();
  BeginAction();
  player_->SetBarOpen(true);
}

void Console::Close(Words& pWords) {
  if (pWords.AtEnd()) return Reach("close", pWords);
  const std::string_view name = pWords.Take("an object");
  pWords.ExpectEnd();
  BeginAction();
  // The word bar is taken before objects are looked up, so it means the bar even if an object has
  // that name.
  if (name == "bar") return player_->SetBarOpen(false);
  player_->CloseView(Named(Stage(), name));
}

// `turn` turns one page and `turn 3` three; `turn all` on page 2 with last page 10 turns eight.
// Zero or less turns none.
void Console::Turn(Words& pWords) {
  const bool toTheEnd = pWords.TakeIf("all");
  int pages = toTheEnd ? 0 : pWords.TakeIntIfAny().value_or(1);
  pWords.ExpectEnd();
  BeginAction();

  const host::Panel* book = Stage().Panels().Top();
  if (book == nullptr || book->kind != "Book") Fail("no book is open");
  // Worked out once, before the first turn, so the loop does not look at the panel again.
  if (toTheEnd) pages = book->lastPage - book->page;
  for (; pages > 0; --pages) {
    player_->GetReady();
    player_->Reach("turn");
  }
}

void Console::Reach(std::string_view pVerb, Words& pWords) {
  // The words are joined by single spaces, so `choose 4` asks the player for the outcome "choose
  // 4".
  std::string outcome(pVerb);
  while (!pWords.AtEnd()) outcome += fmt::format(" {}", pWords.Take("a word"));
  BeginAction();
  player_->Reach(outcome);
}

// No form of waiting calls BeginAction, so what is told meanwhile is added to the last action.
void Console::Wait(Words& pWords) {
  if (pWords.AtEnd()) return WaitForRest();
  if (pWords.TakeIf("until")) return WaitUntil(pWords);
  const int ticks = CheckedTicks(pWords.TakeInt("a number of ticks, or \"until\""));
  pWords.ExpectEnd();
  for (int tick = 0; tick < ticks; ++tick) player_->Wait();
}

const host::LiveObject* Console::FirstBusy() const {
  // Once play is over nothing counts as busy, which lets WaitForRest finish.
  if (game_->IsOver()) return nullptr;
  for (const host::LiveObject* live : Stage().Objects().Present()) {
    if (!live->source.restless && live->IsBusy()) return live;
  }
  return nullptr;
}

// Counts quiet ticks in a row, and one busy tick sets the count back to 0. A game already at rest
// thus takes kQuietTicks ticks. The bound applies only while something is busy, so a count begun
// just before it may still be completed.
void Console::WaitForRest() {
  for (int ticks = 0, quiet = 0; quiet < kQuietTicks; ++ticks) {
    player_->Wait();
    const host::LiveObject* busy = FirstBusy();
    quiet = busy == nullptr ? quiet + 1 : 0;
    if (busy != nullptr && ticks >= kUsualBound) {
      Fail("{} does not come to rest; if it never should, its data must say `restless = true`", busy->obj.name);
    }
  }
}

void Console::WaitUntil(Words& pWords) {
  const Condition condition = ReadCondition(pWords, *game_, memory_);
  const int bound = pWords.TakeIf("within") ? CheckedTicks(pWords.TakeInt("a number of ticks")) : kUsualBound;
  pWords.ExpectEnd();
  // Checked before the first tick, so a condition that already holds costs none. With `within 5`
  // there are up to five ticks and six checks.
  for (int ticks = 0; !condition.holds(); ++ticks) {
    if (ticks == bound) Fail("not so after {} ticks ({})", bound, condition.actual());
    player_->Wait();
  }
}

void Console::Expect(Words& pWords) {
  const Condition condition = ReadCondition(pWords, *game_, memory_);
  pWords.ExpectEnd();
  if (!condition.holds()) Fail("not so ({})", condition.actual());
}

void Console::SaveFile(Words& pWords) {
  if (pWords.AtEnd()) Fail("expected a file");
  // The save is made in full before ReplaceFile is called, so a save that fails leaves the file
  // alone.
  host::ReplaceFile(pWords.Rest(), Save());
}

void Console::LoadFile(Words& pWords) {
  if (pWords.AtEnd()) Fail("expected a file");
  // Outside the try, so that only a failure of the load itself gets the path put before it here.
  const std::string bytes = host::ReadFile(pWords.Rest());
  try {
    Load(bytes);
  } catch (const host::Error& error) {
    Fail("{}: {}", pWords.Rest(), error.what());
  }
}

}  // namespace qv::console
