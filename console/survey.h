#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/look.h"
#include "console/probe.h"

// What a probe tells beside the clicks: what the hint system is told, and what comes of waiting.
namespace qv::console {

// Longer than the longest wait of the game's timing, the four minutes of silence (12000 ticks) after which a
// background of stage 0 may start its track, and a second more, in which a track that may start does all but surely
// (the chance is 8 in 20 a tick). The copy starts with the music silent, as a fresh start-up does. Of the other waits
// that count from the moment, none is as long: the music's elsewhere, its first waits, the balloons' repeats, the
// sparkles' intervals and the hints' counters. A timed sparkle's first wait counts on the stage's clock instead.
constexpr int kIdleTicks = 12'000 + 50;

// Drawing and the pointer's answers are told again after each action, and say nothing of what the player did. The
// ticks are counted, so that what comes later says when.
bool IsToldInProbes(host::EventKind pKind);

// "due: use key on door, take key from chest", or "due: none", as the hint registry reads it from the objects in play.
std::string DueLine(host::Stage& pStage);

// What comes while the player does nothing for kIdleTicks, played in a copy loaded from the bytes: "idle N ticks", and
// under it what came, once for each kind and subject, at the tick when it first came, with the number of times.
Names Idle(const Console& pConsole, std::string_view pBytes, Probed& pProbed);

}  // namespace qv::console
