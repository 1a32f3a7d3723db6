/*
 * Measures what a tick costs while the player does nothing, in a made-up level and in those of the
 * real stages. At registration each stage's walkthrough is replayed and saved along the way, and
 * for each level the save with the slowest ticks is kept. The benchmark loads that save later and
 * times ticks from there. Allocations are counted beforehand by RestingCost and only reported by
 * Measure.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <limits>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "behaviours/catalogue.h"
#include "bench/bench.h"
#include "console/console.h"
#include "console/script.h"
#include "host/error.h"
#include "host/stage_reader.h"

namespace qv::bench {
namespace {

using console::Console;

// Both figures are for a single tick.
struct Cost {
  double seconds = 0;
  double allocations = 0;
};

// Of one tick, in the cheapest of some stretches: even a level at rest starts a track or shows a hint now and then.
Cost RestingCost(host::Game& pGame) {
  constexpr int kStretches = 8;
  constexpr int kTicks = 100;
  constexpr double kEndless = std::numeric_limits<double>::infinity();

  Cost least{kEndless, kEndless};
  for (int stretch = 0; stretch < kStretches; ++stretch) {
    const std::size_t allocations = Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < kTicks; ++tick) pGame.Tick();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    least.seconds = std::min(least.seconds, time.count() / kTicks);
    least.allocations = std::min(least.allocations, static_cast<double>(Allocations() - allocations) / kTicks);
  }
  return least;
}

void Measure(benchmark::State& pState, host::Game& pGame, double pAllocations) {
  pState.counters["objects"] = static_cast<double>(pGame.CurrentStage().Objects().Present().size());
  pState.counters["allocations"] = pAllocations;
  while (pState.KeepRunning()) pGame.Tick();
}

// Thirty generic objects in level 0, and others in level 1.
host::StageData MadeUpStage(int pOthers) {
  constexpr std::array kBehaviours = {"gen_key",   "gen_key_multi",     "gen_key_stackable",
                                      "gen_chest", "gen_door_openable", "gen_spawner"};
  std::string text = "first_level = 1\n";
  // The first 30 go round the six behaviours, which makes five of each: index 7 gives 7 % 6 = 1, a
  // gen_key_multi. The rest are chests in level 1.
  for (int index = 0; index < 30 + pOthers; ++index) {
    const bool isOther = index >= 30;
    const std::string_view behaviour = isOther ? "gen_chest" : kBehaviours.at(index % kBehaviours.size());
    text += fmt::format(
        "[[object]]\nname = 'thing{}'\nbehaviour = '{}'\ntype = '{}'\nlevel = {}\naliases = ['DeactivateFlag']\n"
        "data = {{'InfoStr1..4' = 'TEXT', 'InfoTime1..4' = 200}}\n",
        index, behaviour, behaviour.starts_with("gen_key") ? "Key" : "", isOther ? 1 : 0);
  }
  // The floor gives level 1 an object even when pOthers is 0, as the stage starts there.
  return host::ReadStage(0, std::array{host::DataFile{"bench", text + "[[object]]\nname = 'floor'\nlevel = 1"}});
}

void MadeUpLevel(benchmark::State& pState) {
  host::StageLibrary library;
  library.Add(MadeUpStage(static_cast<int>(pState.range(0))));
  Console console(BehaviourCatalogue(), library, {});
  // The stage opens in level 1, so the game has to be moved to level 0, where the 30 objects are,
  // before anything is measured.
  console.Stage().SetNextLevel(0);
  console.Stage().CompleteLevel(false, 0);
  console.Execute("wait");
  Measure(pState, console.Game(), RestingCost(console.Game()).allocations);
}

// The slowest moment of a level, and the most allocations of any.
struct Worst {
  Cost cost;
  std::string save;
};

console::ConsoleOptions Alone(int pStage) { return {.game = {.oneStage = true}, .stage = pStage}; }

// Used both for the search and for the final benchmark, so that the two measure a save after the
// same preparation.
void LoadAtRest(Console& pConsole, const std::string& pSave) {
  pConsole.Load(pSave);
  pConsole.Stage().PointAt({});
  pConsole.Execute("wait 200");
}

// Each moment is measured in a second game, so that the walkthrough's is not kept waiting.
std::map<int, Worst> WorstOfEachLevel(host::StageLibrary& pLibrary, int pStage) {
  Console played(BehaviourCatalogue(), pLibrary, Alone(pStage));
  Console measured(BehaviourCatalogue(), pLibrary, Alone(pStage));
  std::map<int, Worst> levels;
  for (const std::string& line : console::ReadWalkthrough(pLibrary, pStage).lines) {
    played.Execute(line);
    // A line without words brings no new moment to measure.
    if (console::Words(line).AtEnd() || played.Game().IsOver()) continue;

    const std::string save = played.Game().Save();
    LoadAtRest(measured, save);
    const Cost cost = RestingCost(measured.Game());
    // The game may also end during the waiting and the 800 measured ticks, and then the cost is
    // not that of a level at rest.
    if (measured.Game().IsOver()) continue;

    // Filed under the level the measured game is in now, after the waiting. A new entry starts at
    // zero cost, so its first measurement supplies the save.
    Worst& worst = levels[measured.Stage().CurrentLevel()];
    // Compared before the next line raises the maximum, or no save would ever be kept. The
    // allocations may come from another moment than the save.
    if (cost.seconds > worst.cost.seconds) worst.save = save;
    worst.cost = {std::max(worst.cost.seconds, cost.seconds), std::max(worst.cost.allocations, cost.allocations)};
  }
  return levels;
}

void RealLevel(benchmark::State& pState, int pStage, const Worst& pWorst) {
  host::StageLibrary library(QV_DATA_DIR);
  Console console(BehaviourCatalogue(), library, Alone(pStage));
  LoadAtRest(console, pWorst.save);
  Measure(pState, console.Game(), pWorst.cost.allocations);
}

}  // namespace

void RegisterRestingTicks(std::span<const int> pStages) {
  benchmark::RegisterBenchmark("RestingTick/30 objects", MadeUpLevel)->ArgName("elsewhere")->Arg(0)->Arg(1000);

  host::StageLibrary library(QV_DATA_DIR);
  for (const int stage : pStages) {
    // A stage that fails is reported and passed over, and the others are still registered. Its
    // levels come only after the whole walkthrough, so a failure during it registers none of them.
    try {
      for (const auto& [level, worst] : WorstOfEachLevel(library, stage)) {
        const std::string name = fmt::format("RestingTick/s{:02}/level {}", stage, level);
        benchmark::RegisterBenchmark(name.c_str(), RealLevel, stage, worst)->Iterations(20000);
      }
    } catch (const host::Error& error) {
      std::cerr << "stage " << stage << ": " << error.what() << '\n';
    }
  }
}

}  // namespace qv::bench
