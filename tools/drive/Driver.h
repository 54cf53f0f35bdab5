#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "tools/drive/TemporaryFolder.h"

/// Plays the real game without a window, at a fixed step and as fast as it will go; or, without `options.headless`, in
/// a window at the pace of a real one, drawing every frame. Whatever fails throws std::runtime_error.
class Driver {
 public:
  static constexpr const char* kDefaultClock = "2030-01-07T12:00:00+08:00";
  static constexpr float kDefaultPatience = 30;

  /// Ready to start at the start scene, with the test assets, in an empty data folder.
  Driver();
  Driver(const Driver&) = delete;
  ~Driver();

  /// Starts the game with `options`. One that is running is dropped first, as if it had been killed.
  void Start();
  void Stop();
  /// Stops the game; the next start finds an empty data folder.
  void ForgetPlayer();
  bool IsStarted() const { return mGame != nullptr; }
  /// Starts it if need be.
  Game& GetGame();

  /// Sets the device's clock and time zone, written as in `kDefaultClock`. The clock then runs with the frames.
  void SetClock(const std::string& time);
  /// Lets the device's clock jump.
  void Away(double seconds);

  /// Stops at an error in the log that has not been allowed.
  void Step(int frames = 1);
  void Wait(float seconds);
  /// Steps until the condition holds, and tells whether it came to that in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kDefaultPatience);

  void Tap(Vec2 point);
  /// Presses at the first point, moves through the others at a hand's pace, and releases.
  void Draw(const std::vector<Vec2>& points);
  /// The two halves of `Draw`.
  void Hold(const std::vector<Vec2>& points);
  void Release(Vec2 point);
  /// Taps the button that `ScreenReader::FindButton` finds; fails when there is none or it is covered.
  void Press(const std::string& name, int ordinal = 0);
  /// Into the field that has the keyboard.
  void Type(const std::string& text);
  void Back();
  void SetFocus(bool hasFocus);
  /// Leaves as by closing the window.
  void Quit();

  /// Runs commands, one a line. A failure names `source` and the line.
  void Run(std::string_view script, const std::filesystem::path& source = "script");
  /// A relative path in an `include` starts from the script that is running.
  void RunFile(const std::filesystem::path& file);

  /// From now on, errors in the log that contain `text` are expected.
  void Allow(std::string text);
  /// Fails if an unexpected error has been logged since the last check.
  void CheckLog();
  /// How many lines of the log, at any level, have contained `text`.
  int CountLogged(std::string_view text) const;

  /// For the next `Start`.
  GameOptions options;

 private:
  void Hear(Log::Level level, std::string_view line);
  int64_t DeviceMilliseconds() const;

  TemporaryFolder mTemporaryData;
  int mForgottenPlayers = 0;
  std::optional<std::string> mOuterTimeZone;
  int64_t mClockStart = 0;
  int64_t mFrames = 0;
  int mListener = 0;
  std::vector<std::string> mLog;
  std::vector<std::string> mAllowed;
  std::vector<std::string> mUnexpected;
  std::vector<std::filesystem::path> mOpenScripts;
  std::unique_ptr<Game> mGame;
};
