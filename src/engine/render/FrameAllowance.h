#pragma once

#include <chrono>
#include <limits>

/// Drawing work that can wait a frame or two while something else stands in for it: a copy of a picture at a new size
/// while another size is on the graphics card, or a text's glyphs at a new size while it has them at another. Such
/// work shares an allowance of time each frame, so that a dialog that grows or shrinks spreads its new copies over the
/// frames of its animation instead of stalling one of them.
namespace FrameAllowance {

/// What a frame drawn into the window may spend; the rest waits for the next frames.
inline constexpr double kWindowMilliseconds = 4;
/// A frame that is read back shows everything as it should be.
inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

/// Starts a frame with that much time to spend.
void Begin(double milliseconds);
/// Whether work that can wait should wait.
bool IsSpent();

/// Charges the time of the enclosing block to the frame's allowance: work that could not wait too, since it leaves
/// the frame that much less time.
class Spending {
 public:
  Spending();
  Spending(const Spending&) = delete;
  ~Spending();

 private:
  std::chrono::steady_clock::time_point mStart;
};

}  // namespace FrameAllowance
