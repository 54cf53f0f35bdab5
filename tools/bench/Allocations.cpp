/*
 * Replaces the global `new` and `delete` to count allocations for the benchmarks, which subtract
 * two readings. The count is kept per thread and never falls when memory is freed.
 */
#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t AllocationCount() { return count; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++count;
  // `malloc(0)` may return null, which would look like a failure.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
  void* memory = operator new(size, std::nothrow);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
