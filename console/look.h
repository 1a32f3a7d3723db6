#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/game.h"
#include "host/player.h"

// What the player has before them, in words.
namespace qv::console {

using Names = std::vector<std::string>;

// The objects of the shown level that the pointer can reach, as `look` lists them.
std::vector<host::LiveObject*> InTheLevel(host::Stage& pStage, const host::Player& pPlayer);
// "" when the pointer is bare.
std::string_view HeldName(host::Stage& pStage);
// The slots' owners, from left to right.
Names NamesInBar(host::Stage& pStage);
Names HintIds(host::Stage& pStage);
// The markers of the shown level that are not hidden.
Names ExitIds(host::Stage& pStage);
Names LoopIds(const host::SilentAudio& pAudio);
Names ActivePolygons(const LevelObject& pObj);

// "bar: key, rope", or "bar: none".
std::string Listed(std::string_view pWhat, const Names& pNames);

// The answer to `look`.
std::string Look(host::Game& pGame, const host::Player& pPlayer);

}  // namespace qv::console
