#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/look.h"
#include "console/probe.h"
#include "host/saved_game.h"

// What a probe tells beside the clicks: what the hint system is told, and what comes of waiting.
namespace qv::console {

// Longer than the longest wait of the game's timing, the four minutes of silence (12000 ticks) after which a
// background of stage 0 may start its track, and a second more, in which a track that may start does all but surely
// (the chance is 8 in 20 a tick). The copy goes on with the music of the running game, so where a track still plays
// the silence begins only once it has ended, and the next track may come after the idle's end. Of the other waits
// that a player who does nothing meets, none is as long: the music's elsewhere, its first waits, the balloons' repeats
// and the paper's sparkle of stage 0, which rests three minutes between its half minutes. The five minutes within which
// a stage must be ended for an achievement are longer, but nothing shows them before the stage's end.
constexpr int kIdleTicks = 12'000 + 50;
// In casual mode the timed hint sparkles come too, and they count on the stage's clock in seconds: the longest, the
// branch's of stage 3, first comes once the clock is past 600 s and then 30 s more, at the tick 31600 of the stage (its
// clock reads 601 at the tick 30050, and 632 at 31600). A second more, as above.
constexpr int kCasualIdleTicks = (601 + 31) * 50 + 50;
int IdleTicks(const host::GameOptions& pOptions);
// Within a level, once it has been surveyed on entering it, waiting is told for half a minute, in which what a step has
// set going comes (a balloon's or a hint's timer, a sparkle, an idle animation) and the music's first wait ends; the
// level's long waits are told at its entries.
constexpr int kIdleWithinALevelTicks = 1'500 + 50;

// Drawing and the pointer's answers are told again after each action, and say nothing of what the player did. The
// ticks are counted, so that what comes later says when.
bool IsToldInProbes(host::EventKind pKind);

// "due: use key on door, take key from chest", or "due: none", as the hint registry reads it from the objects in play.
std::string DueLine(host::Stage& pStage);

// What came, told once for each kind and subject, at the tick when it first came, with its count. The first is told
// with its arguments; when a later one had others, as the random lengths of an idle fade or the cells of an animation,
// "details vary" and a digest of them all in their order, so that any other detail tells another line.
class Tally {
 public:
  void Tick() { ++ticks_; }
  void Add(host::EventKind pKind, std::string_view pSubject, std::string pText);
  // As it is described, counted by its kind and subject; a cell or an image, whose subject ends in what it shows, by
  // the rest of it: the object, and which of its images.
  void Add(const host::Event& pEvent);
  // A line for each, as "+12 sample door (3 times)", or "nothing".
  Names Told() const;

 private:
  struct Line {
    host::EventKind kind;
    std::string subject;
    std::string text;
    int ticks;
    int count = 1;
    bool varies = false;
    std::uint32_t digest;  // of the texts
  };

  std::vector<Line> lines_;
  int ticks_ = 0;
};

// What comes while the player does nothing for that many ticks, IdleTicks() unless told, played in a copy loaded from
// the save: "idle N ticks", and under it what came, as a Tally tells it.
Names Idle(const Console& pConsole, const host::SavedGame& pSaved, Probed& pProbed, std::optional<int> pTicks = {});

}  // namespace qv::console
