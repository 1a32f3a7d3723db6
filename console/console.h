#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/memory.h"
#include "console/words.h"
#include "host/game.h"
#include "host/player.h"

namespace qv::console {

struct ConsoleOptions {
  host::GameOptions game = {};
  int stage = 0;
  bool detail = false;  // events come with all their arguments
};

// A game and its player, driven by lines of text. See docs/console.md.
class Console {
 public:
  // Starts up and enters the stage.
  Console(Catalogue pCatalogue, host::StageLibrary& pLibrary, const ConsoleOptions& pOptions, Observer pObserver = {});

  // Carries out one line and gives its answer, which is "" for most. Throws an Error when it cannot be done.
  std::string Execute(std::string_view pLine);

  // What `save` and `load` do, without the file.
  std::string Save();
  void Load(std::string_view pBytes);
  // Starts up anew and loads; the game that was goes only once the load has succeeded. The observer does not hear the
  // new start-up.
  void RestartAndLoad(std::string_view pBytes);
  // A save of this moment that costs the game nothing: unlike Save(), it lets no tick pass and ends no action, and so
  // calls only OnSave.
  std::string Snapshot() { return game_->Save(); }
  // Another game, started up as this one was, that has loaded the bytes and then taken what no save holds: this one's
  // working variables and what its engine holds, the music and loops that play, the random numbers, the particle
  // effects that run and whether the bar is hidden, so that it answers as this one would. It tells its events to the
  // observer.
  std::unique_ptr<Console> LoadedCopy(std::string_view pBytes, Observer pObserver) const;
  // The same, for a save that has been read already, which spares a copy made again and again the reading.
  std::unique_ptr<Console> LoadedCopy(const host::SavedGame& pSaved, Observer pObserver) const;
  // Back to the first stage, without a new start-up.
  void BeginNewGame();

  host::Game& Game() const { return *game_; }
  host::Stage& Stage() const { return game_->CurrentStage(); }
  host::Player& Player() const { return *player_; }
  const Memory& Remembered() const { return memory_; }
  // Whether nothing is under way that `wait` waits for. It waits until that has been so for this many ticks, since one
  // object's motion can set off another's through a flag, a tick or two later.
  bool IsAtRest() const { return FirstBusy() == nullptr; }
  static constexpr int kQuietTicks = 3;
  bool WasClickTaken() const { return clickTaken_; }

 private:
  struct Target {
    std::string_view name;
    std::optional<int> polygon;
  };

  std::pair<std::unique_ptr<host::Game>, std::unique_ptr<host::Player>> StartUp(const host::GameOptions& pOptions);
  void Dispatch(Words& pWords);
  void BeginAction();

  static Target ReadTarget(Words& pWords);
  std::pair<host::LiveObject&, int> Resolve(const Target& pTarget) const;
  void ClickOn(const Target& pTarget);
  void PickUp(std::string_view pItem);
  bool IsHolding(std::string_view pItem) const;
  const host::LiveObject* FirstBusy() const;
  void WaitForRest();
  void WaitUntil(Words& pWords);

  // The commands.
  void Click(Words& pWords);
  void Hold(Words& pWords);
  void Use(Words& pWords);
  void LetGo(Words& pWords);
  void Hover(Words& pWords);
  void Open(Words& pWords);
  void Close(Words& pWords);
  void Turn(Words& pWords);
  void Wait(Words& pWords);
  void Expect(Words& pWords);
  void SaveFile(Words& pWords);
  void LoadFile(Words& pWords);
  void Reach(std::string_view pVerb, Words& pWords);

  Catalogue catalogue_;
  host::StageLibrary& library_;
  ConsoleOptions options_;
  Memory memory_;
  std::unique_ptr<host::Game> game_;
  std::unique_ptr<host::Player> player_;

  std::string answer_;
  bool clickTaken_ = false;
  // A stack puts a piece of another name on the pointer, which goes on standing for the name that was asked for.
  std::string pickedName_;
  int pickedId_ = 0;
};

}  // namespace qv::console
