#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

/// Where the time of each drawn frame goes, so that a frame that stutters can say why. Parts nest: a picture upload
/// is timed inside the drawing. Costs are taken only while measuring is on, which a run that logs turns on.
namespace FrameCost {

using Clock = std::chrono::steady_clock;

/// A frame that takes longer than this misses two turns of a 60 Hz screen.
inline constexpr double kSlowFrameMilliseconds = 33;

/// What the frames since the last `TakeTotals` came to. Frames that load a scene are counted apart.
struct Totals {
  int frames = 0;
  double milliseconds = 0;
  double longest = 0;
  /// Slower than `kSlowFrameMilliseconds`.
  int slow = 0;
  int sceneLoads = 0;

  double Mean() const { return frames > 0 ? milliseconds / frames : 0; }
};

void SetMeasuring(bool measuring);
bool IsMeasuring();

/// Times the rest of the enclosing block under `part`, a name that lives as long as the program.
class Timed {
 public:
  explicit Timed(const char* part);
  Timed(const Timed&) = delete;
  ~Timed();

 private:
  const char* mPart;
  Clock::time_point mStart;
};

/// The frame that begins now has loaded a scene.
void NoteSceneLoad();
void BeginFrame();
/// Ends the frame that `BeginFrame` began, and logs it when it was slow.
void EndFrame();
/// One line on the parts of the frame that ended last, as the log shows a slow one.
std::string DescribeLast();
Totals TakeTotals();

}  // namespace FrameCost
