/*
 * Times full runs of the walkthroughs and the making of a game. The console program plays one
 * stage, or all in a row when given none, with its output kept in a string. Everything is played
 * once at registration, so that the peak memory is known before other benchmarks can raise it.
 */
#include <algorithm>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "behaviours/catalogue.h"
#include "bench/bench.h"
#include "console/memory.h"
#include "console/program.h"

namespace qv::bench {
namespace {

bool Play(std::optional<int> pStage) {
  std::ostringstream transcript;
  return console::Play(BehaviourCatalogue(), {QV_DATA_DIR, pStage}, {std::cin, transcript, std::cerr});
}

// Where one is missing, the others can only be played alone.
bool PlayAll(const std::vector<int>& pStages) {
  // Stages are numbered from 0, so a full set has kLastStage + 1 of them.
  if (std::ssize(pStages) == host::kLastStage + 1) return Play(std::nullopt);
  return std::all_of(pStages.begin(), pStages.end(), Play);
}

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kibibytes. It is the highest value so far and does not fall when
  // memory is freed.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void StartUp(benchmark::State& pState) {
  host::StageLibrary library;
  console::Memory memory({});
  while (pState.KeepRunning()) host::Game(BehaviourCatalogue(), library, {}, memory).IsOver();
  pState.counters["definitions"] = static_cast<double>(BehaviourCatalogue().entries.size());
}

void WholeGame(benchmark::State& pState, const std::vector<int>& pStages, double pPeak) {
  while (pState.KeepRunning()) {
    if (!PlayAll(pStages)) pState.SkipWithError("a walkthrough fails");
  }
  pState.counters["stages"] = static_cast<double>(pStages.size());
  pState.counters["peak_MiB"] = pPeak;
}

}  // namespace

void RegisterWholeGame(std::span<const int> pStages) {
  const std::vector<int> stages(pStages.begin(), pStages.end());
  PlayAll(stages);
  // The peak is read here, as an argument, and not when the benchmark runs.
  benchmark::RegisterBenchmark("WholeGame", WholeGame, stages, PeakMebibytes())->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StartUp", StartUp)->Unit(benchmark::kMillisecond);
}

}  // namespace qv::bench
