#pragma once

#include <functional>
#include <string>

#include "console/memory.h"
#include "console/words.h"
#include "host/game.h"

namespace qv::console {

// What `expect` checks and `wait until` waits for. See docs/console.md.
struct Condition {
  std::function<bool()> holds;
  std::function<std::string()> actual;  // how things stand, for when it does not hold
};

// Reads up to the end or to the word "within". It refers to the game, the memory and the text of the words.
Condition ReadCondition(Words& pWords, host::Game& pGame, const Memory& pMemory);

}  // namespace qv::console
