#pragma once

#include <cstdint>
#include <string>

/// The three parts of an id: 30 bits of seconds, 16 of a counter and 18 of a process number.
struct IdStruct {
  explicit IdStruct(int64_t id);
  IdStruct(int process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}

  int64_t ToLong() const;
  std::string ToString() const;

  uint32_t Time;
  uint16_t Value;
  int Process;
};

/// The two parts of an instance id: 46 bits of a running number and 18 of a process number.
struct InstanceIdStruct {
  explicit InstanceIdStruct(int64_t id);
  InstanceIdStruct(int process, uint64_t value) : Value(value), Process(process) {}

  int64_t ToLong() const;
  std::string ToString() const;

  uint64_t Value;
  int Process;
};

/// Opaque 64-bit ids made from the device clock. Today's ids are negative.
namespace IdGenerater {

int64_t GenerateId();
int64_t GenerateInstanceId();
int64_t GenerateProcessSceneId();

/// The process number that goes into every id.
int& Process();
int GetProcess(int64_t id);

}  // namespace IdGenerater
