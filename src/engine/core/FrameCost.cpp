/*
 * Adds up by name the time spent in `Timed` blocks. Costs gather in `parts` during a frame;
 * `EndFrame` copies the parts that were used to `lastParts`, which `DescribeLast` reads, and adds
 * the frame to `totals`. The state is shared and has no lock, so all calls must come from one
 * thread.
 */
#include "engine/core/FrameCost.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace FrameCost {
namespace {

struct Part {
  const char* name;
  int count = 0;
  double milliseconds = 0;
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool measuring = false;
Clock::time_point frameStart;
bool frameOpen = false;
bool sceneLoaded = false;
int64_t frameNumber = 0;
double lastMilliseconds = 0;
/// In the order in which they were first timed; a frame touches few of them.
std::vector<Part> parts;
std::vector<Part> lastParts;
Totals totals;

}  // namespace

void SetMeasuring(bool on) {
  measuring = on;
  // A frame already under way is not counted; the next `BeginFrame` opens one.
  frameOpen = false;
}

bool IsMeasuring() { return measuring; }

// An empty start marks a block entered while measuring was off. The destructor skips it even if
// measuring has been turned on since.
Timed::Timed(const char* part) : mPart(part), mStart(measuring ? Clock::now() : Clock::time_point()) {}

Timed::~Timed() {
  if (!measuring || mStart == Clock::time_point()) return;
  const double spent = MillisecondsSince(mStart);
  // Compares the text, as equal literals need not share an address.
  auto found = std::ranges::find_if(parts, [&](const Part& part) { return std::string_view(part.name) == mPart; });
  if (found == parts.end()) found = parts.insert(parts.end(), {mPart});
  ++found->count;
  found->milliseconds += spent;
}

// Must come after `BeginFrame`, which clears the flag.
void NoteSceneLoad() { sceneLoaded = true; }

void BeginFrame() {
  if (!measuring) return;
  frameStart = Clock::now();
  frameOpen = true;
  sceneLoaded = false;
  // Clears count and time but keeps the entry, so the parts stay in their order.
  for (Part& part : parts) part = {part.name};
}

void EndFrame() {
  if (!measuring || !frameOpen) return;
  frameOpen = false;
  ++frameNumber;
  lastMilliseconds = MillisecondsSince(frameStart);
  if (frameNumber == 1) Log::Debug("the first frame is drawn");
  lastParts.clear();
  std::ranges::copy_if(parts, std::back_inserter(lastParts), [](const Part& part) { return part.count > 0; });
  // A loading frame leaves here, before it can distort the mean and the longest time or be logged
  // as slow.
  if (sceneLoaded) {
    ++totals.sceneLoads;
    return;
  }
  ++totals.frames;
  totals.milliseconds += lastMilliseconds;
  totals.longest = std::max(totals.longest, lastMilliseconds);
  if (lastMilliseconds <= kSlowFrameMilliseconds) return;
  ++totals.slow;
  Log::Debug("slow frame {}: {}", frameNumber, DescribeLast());
}

std::string DescribeLast() {
  std::string line = fmt::format("{:.1f} ms", lastMilliseconds);
  // With "draw" timed once and "upload" four times, a line reads "20.0 ms (draw 12.0, upload 3.2
  // in 4)".
  const char* separator = " (";
  for (const Part& part : lastParts) {
    line += fmt::format("{}{} {:.1f}", separator, part.name, part.milliseconds);
    if (part.count > 1) line += fmt::format(" in {}", part.count);
    separator = ", ";
  }
  if (!lastParts.empty()) line += ")";
  if (sceneLoaded) line += ", loading a scene";
  return line;
}

Totals TakeTotals() { return std::exchange(totals, {}); }

}  // namespace FrameCost
