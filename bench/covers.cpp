#include <array>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "behaviours/catalogue.h"
#include "bench/bench.h"
#include "console/console.h"
#include "host/stage_reader.h"

namespace qv::bench {
namespace {

enum class Shape { kChain, kStar, kApart };

// Pictures o0 to o(N-1) that let every click pass: in a chain each lies over the one before, in a star all lie over o0,
// and so either way a click on o0 is offered to all of them. Apart, none lies over another: what the objects cost
// without covers.
host::StageData CoveredStage(Shape pShape, int pCount) {
  std::string text;
  for (int index = 0; index < pCount; ++index) {
    text += fmt::format("[[object]]\nname = 'o{}'\npolygons = 1\n", index);
    if (index > 0 && pShape != Shape::kApart) {
      text += fmt::format("covers = ['o{}']\n", pShape == Shape::kChain ? index - 1 : 0);
    }
  }
  return host::ReadStage(0, std::array{host::DataFile{"covers", text}});
}

void Covers(benchmark::State& pState, Shape pShape, bool pClicks) {
  const int count = static_cast<int>(pState.range(0));
  host::StageLibrary library;
  library.Add(CoveredStage(pShape, count));
  console::Console console(BehaviourCatalogue(), library, {});
  console.Execute("hover o0");
  while (pState.KeepRunning()) {
    if (pClicks) {
      console.Execute("click o0");
    } else {
      console.Game().Tick();
    }
  }
  pState.SetComplexityN(count);
}

}  // namespace

void RegisterCovers() {
  constexpr std::array kShapes = {std::pair{Shape::kChain, "chain"}, std::pair{Shape::kStar, "star"},
                                  std::pair{Shape::kApart, "apart"}};
  for (const auto& [shape, name] : kShapes) {
    for (const bool clicks : {true, false}) {
      const std::string title = fmt::format("Covers/{}/{}", name, clicks ? "click" : "hovering tick");
      benchmark::RegisterBenchmark(title.c_str(), Covers, shape, clicks)
          ->ArgName("objects")
          ->Arg(1000)
          ->Arg(2000)
          ->Arg(4000)
          ->Arg(8000)
          ->Unit(benchmark::kMicrosecond)
          ->Complexity();
    }
  }
}

}  // namespace qv::bench
