// Replaces operator new, in order to count its calls.

#include <cstdlib>
#include <new>

#include "bench/bench.h"

namespace {

std::size_t& Count() {
  static std::size_t count = 0;
  return count;
}

}  // namespace

std::size_t qv::bench::Allocations() { return Count(); }

void* operator new(std::size_t pSize) {
  ++Count();
  void* memory = std::malloc(pSize > 0 ? pSize : 1);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void operator delete(void* pMemory) noexcept { std::free(pMemory); }
void operator delete(void* pMemory, std::size_t) noexcept { std::free(pMemory); }
