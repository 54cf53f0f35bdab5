/*
 * Packs a process number into the low 18 bits of 64-bit ids and puts either a time and counter or
 * a running number above it. The generators share one Counters object, and the structs convert
 * between the parts and the packed number.
 */
#include "util/IdGenerater.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "util/TimeHelper.h"

namespace {

constexpr int kProcessBits = 18;
constexpr int kTimeShift = kProcessBits + 16;
constexpr uint64_t kProcessMask = (1 << kProcessBits) - 1;

struct Counters {
  int process = 0;
  /// Ids made so far in the second `lastTime`.
  uint32_t value = 0;
  // Instance numbers are incremented before use, so the first one is 1024001.
  uint64_t MaxConfigSceneId = 1024000;
  int64_t lastTime = 0;
};

Singleton<Counters> gCounters;

}  // namespace

// The unsigned cast makes the shift fill with zeros; a negative id would otherwise bring copies of
// its sign bit into the time.
IdStruct::IdStruct(int64_t id)
    : Time(static_cast<uint32_t>(static_cast<uint64_t>(id) >> kTimeShift)),
      Value(static_cast<uint16_t>(id >> kProcessBits)),
      Process(IdGenerater::GetProcess(id)) {}

// Only the low 30 bits of Time fit above bit 34. Time 1, value 1 and process 1 give 17179869184 +
// 262144 + 1 = 17180131329.
int64_t IdStruct::ToLong() const {
  return static_cast<int64_t>(uint64_t{Time} << kTimeShift | uint64_t{Value} << kProcessBits | (Process & kProcessMask));
}

std::string IdStruct::ToString() const { return fmt::format("process: {}, time: {}, value: {}", Process, Time, Value); }

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : Value(static_cast<uint64_t>(id) >> kProcessBits), Process(IdGenerater::GetProcess(id)) {}

int64_t InstanceIdStruct::ToLong() const {
  return static_cast<int64_t>(Value << kProcessBits | (Process & kProcessMask));
}

std::string InstanceIdStruct::ToString() const { return fmt::format("process: {}, value: {}", Process, Value); }

namespace IdGenerater {

int64_t GenerateId() {
  Counters& counters = *gCounters;
  const int64_t now = TimeHelper::ClientNowSeconds();
  // The counter restarts when the second changes, so the first id of a new second has value 1.
  if (now != counters.lastTime) {
    counters.value = 0;
    counters.lastTime = now;
  }
  ++counters.value;
  if (counters.value >= std::numeric_limits<uint16_t>::max()) Log::Error("id is not enough! value: {}", counters.value);
  if (now > std::numeric_limits<int>::max()) Log::Error("time > int.MaxValue value: {}", now);
  return IdStruct(counters.process, static_cast<uint32_t>(now), static_cast<uint16_t>(counters.value)).ToLong();
}

int64_t GenerateInstanceId() { return InstanceIdStruct(Process(), ++gCounters->MaxConfigSceneId).ToLong(); }

int64_t GenerateProcessSceneId() { return InstanceIdStruct(Process(), 0).ToLong(); }

int& Process() { return gCounters->process; }

int GetProcess(int64_t id) { return static_cast<int>(id & kProcessMask); }

}  // namespace IdGenerater
