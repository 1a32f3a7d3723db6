#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace qv::console {

// Runs the jobs side by side, on as many threads as the machine has cores, and gives their results in the order of the
// jobs. The jobs must share nothing that any of them changes. An exception that a job throws is
// thrown again once all have ended, the first in their order.
template <class Result>
std::vector<Result> InParallel(const std::vector<std::function<Result()>>& pJobs) {
  std::vector<Result> results(pJobs.size());
  std::vector<std::exception_ptr> errors(pJobs.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t job = next++; job < pJobs.size(); job = next++) {
      try {
        results[job] = pJobs[job]();
      } catch (...) {
        errors[job] = std::current_exception();
      }
    }
  };
  const std::size_t threads = std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), pJobs.size());
  {
    std::vector<std::jthread> workers;
    for (std::size_t thread = 1; thread < threads; ++thread) workers.emplace_back(work);
    work();
  }
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
  return results;
}

}  // namespace qv::console
