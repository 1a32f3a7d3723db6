/*
 * Runs the benchmarks over those stages whose folder holds a walkthrough. The whole game is
 * registered first, because that call plays the stages and reads the peak memory, which the other
 * registrations could raise.
 */
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench.h"
#include "host/stage_library.h"

int main(int pCount, char** pWords) {
  benchmark::Initialize(&pCount, pWords);
  if (benchmark::ReportUnrecognizedArguments(pCount, pWords)) return EXIT_FAILURE;

  const qv::host::StageLibrary library(QV_DATA_DIR);
  std::vector<int> stages;
  for (int stage = 0; stage <= qv::host::kLastStage; ++stage) {
    if (std::filesystem::exists(library.FolderOf(stage) / "walkthrough.txt")) stages.push_back(stage);
  }

  qv::bench::RegisterWholeGame(stages);
  qv::bench::RegisterRestingTicks(stages);
  qv::bench::RegisterCovers();
  qv::bench::RegisterNamesakes();
  benchmark::RunSpecifiedBenchmarks();
  return EXIT_SUCCESS;
}
