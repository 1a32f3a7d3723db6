#include "tests/support/unloaded_twin.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "host/error.h"
#include "tests/support/save_difference.h"

namespace qv {
namespace {

constexpr std::size_t kMostTold = 20;

bool MaySave(const console::Console& pConsole) {
  return !pConsole.Game().IsOver() && pConsole.Stage().Panels().Top() == nullptr;
}

}  // namespace

UnloadedTwin::UnloadedTwin(console::Console& pGame, console::Console& pFirstTwin, console::Console& pSecondTwin,
                           bool pFreshStartUp, std::span<const MeantChange> pLeftOut)
    : game_(pGame), twins_{&pFirstTwin, &pSecondTwin}, fresh_(pFreshStartUp), leftOut_(pLeftOut) {
  for (console::Console* twin : twins_) Watch(*twin);
}

UnloadedTwin::~UnloadedTwin() {
  for (console::Console* twin : twins_) twin->Player().afterTick = nullptr;
}

void UnloadedTwin::Reload(console::Transcript* pTranscript) {
  if (!MaySave(game_)) return;
  // Told before the tick that readies the save, so that the tick stands under it.
  if (pTranscript != nullptr) pTranscript->Line(fresh_ ? "# saved, started up, loaded" : "# saved and loaded");
  game_.Player().GetReady();
  for (console::Console* twin : twins_) twin->Player().GetReady();
  const bool maySave = MaySave(game_);
  for (const console::Console* twin : twins_) {
    if (MaySave(*twin) != maySave)
      host::Fail("a twin that plays as the game does may save where the game may not, or the other way");
  }
  if (!maySave) {
    if (pTranscript != nullptr) {
      pTranscript->Answer(game_.Game().IsOver() ? "not saved after all: the game is over"
                                                : "not saved after all: a panel has opened");
    }
    return;
  }

  const std::string bytes = game_.Save();
  unloaded_ = 1 - unloaded_;
  console::Console& unloaded = *twins_[unloaded_];
  console::Console& loaded = *twins_[1 - unloaded_];
  Compare(unloaded.Save(), bytes, "before the load, the twin that has lived as the game has differs from it");
  // The other twin's own save would be thrown away by the load, as would all that it did.
  Load(game_, bytes);
  Load(loaded, bytes);
  EnterAsALoadDoes(unloaded);
  for (console::Console* twin : twins_) twin->Game().RandomSource() = game_.Game().RandomSource();
  // Anew, since a fresh start-up has another player.
  game_.Player().afterTick = [this] { AfterTick(false); };
  Watch(loaded);
  armed_[0] = armed_[1] = true;
  seen_[0].reset();
  seen_[1].reset();
}

void UnloadedTwin::Play(const std::string& pLine) {
  for (console::Console* twin : twins_) {
    try {
      twin->Execute(pLine);
    } catch (const host::Error& error) {
      host::Fail("a twin that plays as the game does: {}", error.what());
    }
  }
}

void UnloadedTwin::Watch(console::Console& pTwin) {
  pTwin.Player().afterTick = [this, twin = &pTwin] {
    if (twin == twins_[unloaded_]) AfterTick(true);
  };
}

// What a load does beside restoring the save: the sounds and the effects stop, and the level is entered anew.
void UnloadedTwin::EnterAsALoadDoes(console::Console& pTwin) {
  host::Stage& stage = pTwin.Stage();
  pTwin.Game().Audio().StopLoopsAndAmbience();
  for (const auto& live : stage.Objects().All()) live->effect.Lose();
  stage.Begin(stage.CurrentLevel());
  pTwin.Game().Settle();
}

void UnloadedTwin::Load(console::Console& pConsole, const std::string& pBytes) const {
  if (fresh_) {
    pConsole.RestartAndLoad(pBytes);
  } else {
    pConsole.Load(pBytes);
  }
}

// The first tick after a load, in the game or in the unloaded twin: the one that comes second compares.
void UnloadedTwin::AfterTick(bool pIsTwin) {
  const int side = pIsTwin ? 1 : 0;
  if (!armed_[side]) return;
  armed_[side] = false;
  seen_[side] = (pIsTwin ? *twins_[unloaded_] : game_).Snapshot();
  if (!seen_[0] || !seen_[1]) return;
  const std::string twin = *std::exchange(seen_[1], std::nullopt);
  const std::string game = *std::exchange(seen_[0], std::nullopt);
  Compare(twin, game, "one tick after the load, the game differs from its twin without it");
}

void UnloadedTwin::Compare(const std::string& pTwin, const std::string& pGame, std::string_view pWhat) const {
  std::vector<std::string> differences = LoadDifferences(pTwin, pGame);
  std::erase_if(differences, [&](const std::string& pDifference) {
    // Without the id that tells apart objects of one name.
    std::string difference = pDifference;
    const std::size_t who = difference.find(": ");
    if (const std::size_t id = difference.rfind(" (id ", who); id != std::string::npos) difference.erase(id, who - id);
    return std::ranges::any_of(leftOut_, [&](const MeantChange& pLeftOut) {
      if (!difference.starts_with(pLeftOut.difference) || pLeftOut.seenOnLevel == game_.Stage().CurrentLevel())
        return false;
      const std::string_view rest = std::string_view(difference).substr(pLeftOut.difference.size());
      // Not in the middle of a word, as `door` is in `door_2`.
      return rest.empty() || (std::isalnum(static_cast<unsigned char>(rest.front())) == 0 && rest.front() != '_');
    });
  });
  if (differences.empty()) return;
  const std::size_t count = differences.size();
  if (count > kMostTold) {
    differences.resize(kMostTold);
    differences.push_back(fmt::format("and {} more", count - kMostTold));
  }
  // Not an Error, which would put it all on one line.
  throw std::runtime_error(
      fmt::format("{}{}:\n  {}", pWhat, fresh_ ? " (a fresh start-up)" : "", fmt::join(differences, "\n  ")));
}

}  // namespace qv
