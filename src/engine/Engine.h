#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Bitmap;
class Renderer;
class Window;
struct InputEvent;

/// Everything that a run takes from the outside.
struct EngineOptions {
  std::string title;
  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> resourceRoots;
  /// These win over the data folder's settings file.
  std::map<std::string, std::string> settings;
  bool debug = false;
  /// No display and no sound; pictures are drawn only by `Capture`.
  bool headless = false;
  uint64_t seed = 0;
  /// Milliseconds since 1970; the system's clock when empty.
  std::function<int64_t()> deviceClock;
};

/// Starts the engine's parts, runs them frame by frame, and ends them with every node and singleton. One at a time.
class Engine {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

  /// Throws std::runtime_error when the assets, the data folder or the display cannot be used.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  ~Engine();

  /// Plays in the window until the game quits.
  void Run();
  /// One frame in the window: its events, a step, drawing, and the wait for the next frame's turn.
  void PlayFrame(float elapsed = kFrameSeconds);
  /// One frame, without drawing. Does nothing once the game has quit.
  void Step(float elapsed = kFrameSeconds);
  bool HasQuit() const { return mHasQuit; }
  /// The screen as it is now, drawn at the given size.
  Bitmap Capture(int width, int height);

 private:
  void Start(const EngineOptions& options);
  void TearDown();
  void HandleEvent(const InputEvent& event);
  void SetFocus(bool hasFocus);
  void Present();

  using Time = std::chrono::steady_clock;

  bool mHeadless;
  Time::time_point mDrawn;
  Time::time_point mDue;
  bool mHasFocus = true;
  bool mHasQuit = false;
  bool mUnpaced = false;
  std::unique_ptr<Window> mWindow;
  std::unique_ptr<Renderer> mRenderer;
};
