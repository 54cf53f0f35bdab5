#pragma once

#include <cstdint>
#include <functional>

/// Frame time and the device's calendar clock. Times are in seconds unless their name says otherwise.
namespace Clock {

inline constexpr float kFixedStep = 0.02f;
/// A stall counts as no more than this, so that nothing moves far in one step.
inline constexpr float kLongestFrame = 0.05f;

/// The length of this frame, multiplied by the time scale.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time since the start.
double Now();
double UnscaledNow();
int64_t FrameCount();
float TimeScale();
/// Takes effect with the next frame.
void SetTimeScale(float scale);
/// Milliseconds since 1970 UTC by the device's own clock.
int64_t DeviceMilliseconds();

/// Starts over at frame 0. Without `deviceMilliseconds` the system's clock is used.
void Reset(std::function<int64_t()> deviceMilliseconds = {});
/// Called by the frame loop with the real time since the frame before.
void BeginFrame(float elapsed);
/// Keeps a known stall, such as a scene load, out of the next frame's time.
void DiscardStall();

}  // namespace Clock
