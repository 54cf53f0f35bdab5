/*
 * Holds one clock for the whole program in `state`, which the getters read. Time moves only in
 * `BeginFrame`, so all code within a frame sees the same values.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

namespace Clock {
namespace {

constexpr float kOrdinaryFrame = 1.f / 60;

struct State {
  std::function<int64_t()> device;
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  int64_t frame = 0;
  bool stalled = false;
} state;

}  // namespace

float DeltaTime() { return state.delta; }
float UnscaledDeltaTime() { return state.unscaledDelta; }
double Now() { return state.now; }
double UnscaledNow() { return state.unscaledNow; }
int64_t FrameCount() { return state.frame; }
float TimeScale() { return state.scale; }
void SetTimeScale(float scale) { state.scale = scale; }

int64_t DeviceMilliseconds() {
  using namespace std::chrono;
  if (state.device) return state.device();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Replaces the whole state, so the time scale returns to 1 and a noted stall is forgotten.
void Reset(std::function<int64_t()> deviceMilliseconds) { state = {.device = std::move(deviceMilliseconds)}; }

void BeginFrame(float elapsed) {
  // A frame of 0.2 s counts as 0.05 s, or as 1/60 s after `DiscardStall`; a negative one counts as
  // 0.
  state.unscaledDelta = std::clamp(elapsed, 0.f, state.stalled ? kOrdinaryFrame : kLongestFrame);
  state.stalled = false;
  state.delta = state.unscaledDelta * state.scale;
  state.now += state.delta;
  state.unscaledNow += state.unscaledDelta;
  ++state.frame;
}

void DiscardStall() { state.stalled = true; }

}  // namespace Clock
