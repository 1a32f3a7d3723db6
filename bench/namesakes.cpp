/*
 * Times the one tick in which many objects of the same name finish and are dropped. The stage is
 * written as text and read once, but each iteration needs a new console, since the tick uses the
 * bursts up. Building and destroying it happen with the clock stopped.
 */
#include <array>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "behaviours/catalogue.h"
#include "bench/bench.h"
#include "console/console.h"
#include "host/stage_reader.h"

namespace qv::bench {
namespace {

// Bursts of one name that end together on the first tick, and one object that stays.
host::StageData BurstStage(int pCount) {
  std::string text = "[effects]\nburst = 1\n[[object]]\nname = 'floor'\n";
  for (int index = 0; index < pCount; ++index) {
    text += "[[object]]\nname = 'spark'\nbehaviour = 'gen_psys_oneshot_spawned'\ndata = {ParticleSystem = 'burst'}\n";
  }
  return host::ReadStage(0, std::array{host::DataFile{"namesakes", text}});
}

// The tick in which they are all done and dropped.
void DoneTogether(benchmark::State& pState) {
  const int count = static_cast<int>(pState.range(0));
  host::StageLibrary library;
  library.Add(BurstStage(count));
  for (auto _ : pState) {
    pState.PauseTiming();
    auto console = std::make_unique<console::Console>(BehaviourCatalogue(), library, console::ConsoleOptions{});
    pState.ResumeTiming();
    console->Game().Tick();
    pState.PauseTiming();
    // Only the floor may be left. More objects mean that some bursts outlived the tick, and the
    // time would not be that of dropping them all.
    if (console->Stage().Objects().Present().size() != 1) pState.SkipWithError("the bursts did not end together");
    // Destroyed before the clock resumes, or the teardown would count as part of the tick.
    console.reset();
    pState.ResumeTiming();
  }
  pState.SetComplexityN(count);
}

}  // namespace

void RegisterNamesakes() {
  benchmark::RegisterBenchmark("Namesakes/done on one tick", DoneTogether)
      ->ArgName("objects")
      ->Arg(1000)
      ->Arg(8000)
      ->Arg(64000)
      ->Unit(benchmark::kMillisecond)
      ->Complexity();
}

}  // namespace qv::bench
