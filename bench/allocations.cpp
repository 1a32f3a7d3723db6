// Replaces operator new, in order to count its calls.

#include <cstdlib>
#include <new>

#include "bench/bench.h"

namespace {

std::size_t& Count() {
  static std::size_t count = 0;
  return count;
}

void* Allocate(std::size_t pSize) {
  ++Count();
  return std::malloc(pSize > 0 ? pSize : 1);
}

}  // namespace

std::size_t qv::bench::Allocations() { return Count(); }

void* operator new(std::size_t pSize) {
  void* memory = Allocate(pSize);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

// The standard library's own form without exceptions calls the one above, but that of AddressSanitizer does not, and
// then what it gives would come to the free() below.
void* operator new(std::size_t pSize, const std::nothrow_t&) noexcept { return Allocate(pSize); }

void operator delete(void* pMemory) noexcept { std::free(pMemory); }
void operator delete(void* pMemory, std::size_t) noexcept { std::free(pMemory); }
void operator delete(void* pMemory, const std::nothrow_t&) noexcept { std::free(pMemory); }
