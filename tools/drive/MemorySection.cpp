// The `memory` section of `dump`.

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/drive/Script.h"

namespace {

constexpr size_t kBytesPerKilobyte = 1024;

size_t ResidentBytes() {
  size_t mappedPages = 0;
  size_t residentPages = 0;
  // The first two fields are the total and the resident size in pages; if reading fails, the
  // result is 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

size_t HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  // `uordblks` leaves out the blocks that malloc maps separately, so `hblkhd` adds them.
  return heap.uordblks + heap.hblkhd;
}

const DumpSection kMemorySection("memory", [] {
  return nlohmann::ordered_json{{"residentKB", ResidentBytes() / kBytesPerKilobyte},
                                {"heapKB", HeapBytes() / kBytesPerKilobyte}};
});

}  // namespace
