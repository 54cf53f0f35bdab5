/*
 * Runs the game one frame at a time for a script, with its own clock, time zone and data folder.
 * Start builds a Game from the options, so a change to them generally waits for the next start,
 * and GetGame starts one when none is running. The actions submit input events and then call Step,
 * which advances the clock, runs the frame and throws if the log has brought an error that was not
 * allowed. Waiting is also done in frames, so the game's device clock moves with the steps and not
 * with real time.
 */
#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "data/Constant.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/widgets/TextInput.h"
#include "tools/drive/ScreenReader.h"

namespace {

using Kind = InputEvent::Kind;

constexpr uint64_t kDefaultSeed = 1;
// A movement of 100 pixels therefore takes three frames: 40, 40 and 20.
constexpr float kDrawnPixelsPerFrame = 40;
constexpr int kMillisecondsPerSecond = 1000;

// The variable belongs to the whole process, and tzset makes the C library take up the change. An
// empty optional removes it, which differs from setting it to an empty text.
void SetTimeZone(const std::optional<std::string>& zone) {
  if (zone) {
    setenv("TZ", zone->c_str(), true);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace

Driver::Driver() {
  // Has to be saved before SetClock replaces the variable, so that the destructor can put it back.
  if (const char* zone = std::getenv("TZ")) mOuterTimeZone = zone;
  SetClock(kDefaultClock);
  options.headless = true;
  options.scene = Constant::StartScene;
  options.seed = kDefaultSeed;
  options.dataFolder = mTemporaryData.Path();
  options.resourceRoots = {Application::ProgramFolder() / "assets", Application::ProgramFolder() / "test-assets"};
  // Both this function and the log listener hold the driver's address, so the driver must stay
  // where it is for as long as they are in use.
  options.deviceClock = [this] { return DeviceMilliseconds(); };
  mListener = Log::AddListener([this](Log::Level level, std::string_view line) { Hear(level, line); });
}

Driver::~Driver() {
  // The game goes first, while its clock and the listener still work; what it logs on the way out
  // is still heard.
  Stop();
  Log::RemoveListener(mListener);
  SetTimeZone(mOuterTimeZone);
}

void Driver::Start() {
  // Without this, make_unique would build the new game while the old one still existed, since the
  // assignment destroys the old one only afterwards.
  Stop();
  mGame = std::make_unique<Game>(options);
}

void Driver::Stop() { mGame.reset(); }

void Driver::ForgetPlayer() {
  Stop();
  // The counter gives each forgotten player a folder of its own, "player1", then "player2", so the
  // next start does not meet data of an earlier one.
  options.dataFolder = mTemporaryData.Path() / fmt::format("player{}", ++mForgottenPlayers);
}

Game& Driver::GetGame() {
  if (!mGame) Start();
  return *mGame;
}

void Driver::SetClock(const std::string& time) {
  std::tm fields{};
  const char* rest = strptime(time.c_str(), "%Y-%m-%dT%H:%M:%S%z", &fields);
  // A null result means that the text did not match; a character left over means that something
  // follows the time.
  if (!rest || *rest) throw std::runtime_error(fmt::format("\"{}\" is not a time like {}", time, kDefaultClock));
  // The offset and the fields are kept before timegm runs, because it rewrites the structure into
  // a normalised UTC time.
  const long offset = fields.tm_gmtoff;
  const std::tm written = fields;
  const int64_t seconds = timegm(&fields);
  // The parser takes a 30 February or a 61st second, which the calendar turns into another moment; and the zones of
  // the Earth lie within 14 hours of UTC.
  constexpr long kWidestOffset = 14 * 3600;
  if (fields.tm_mday != written.tm_mday || fields.tm_sec != written.tm_sec || std::abs(offset) > kWidestOffset) {
    throw std::runtime_error(fmt::format("\"{}\" is not a time like {}", time, kDefaultClock));
  }
  // timegm took the written hour as UTC, so the offset comes off: 12:00 at +02:00 is 10:00 UTC.
  mClockStart = (seconds - offset) * int64_t{kMillisecondsPerSecond};
  // The device time adds the frames to the start, so old frames would put the clock ahead of the
  // time just set.
  mFrames = 0;
  // The variable counts westwards.
  const long minutes = std::abs(offset) / 60;
  // An offset of +05:30 is 330 minutes and becomes "ZONE-5:30".
  SetTimeZone(fmt::format("ZONE{}{}:{:02}", offset > 0 ? '-' : '+', minutes / 60, minutes % 60));
}

// Moves the clock without running a frame, so the game finds the time gone by at its next step.
void Driver::Away(double seconds) { mClockStart += ToInt64(seconds * kMillisecondsPerSecond); }

int64_t Driver::DeviceMilliseconds() const {
  // Worked out from the total of frames, with the division last, so the rounding to whole
  // milliseconds does not add up from frame to frame.
  return mClockStart + mFrames * kMillisecondsPerSecond / Engine::kFramesPerSecond;
}

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Counted before the frame runs, so that the game already sees the new time in it.
    ++mFrames;
    if (options.headless) {
      GetGame().Step();
    } else {
      GetGame().PlayFrame();
    }
    // Looked at after each frame, so a long wait stops at the frame that logged the error.
    CheckLog();
  }
}

void Driver::Wait(float seconds) { Step(RoundToInt(seconds * Engine::kFramesPerSecond)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. With 0 seconds it is
  // tested once and no frame runs.
  for (int framesLeft = RoundToInt(seconds * Engine::kFramesPerSecond); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

// With a single point there is nothing to move, so a tap takes two frames, one for the press and
// one for the release.
void Driver::Tap(Vec2 point) { Draw({point}); }

void Driver::Draw(const std::vector<Vec2>& points) {
  // Comes before back() is used: an empty list makes at(0) in Hold throw, whereas back() would be
  // undefined.
  Hold(points);
  Release(points.back());
}

void Driver::Hold(const std::vector<Vec2>& points) {
  // Starts the game, if none runs, before the press is submitted; otherwise Step would start it
  // only after the event.
  GetGame();
  Vec2 position = points.at(0);
  Input::Submit({Kind::Press, position});
  Step();
  for (const Vec2& target : points) {
    // The loop relies on MoveTowards stopping exactly at the target. The first target equals the
    // starting position and causes no movement.
    while (position != target) {
      position = MoveTowards(Vec3(position, 0), Vec3(target, 0), kDrawnPixelsPerFrame);
      Input::Submit({Kind::Move, position});
      Step();
    }
  }
}

void Driver::Release(Vec2 point) {
  Input::Submit({Kind::Release, point});
  Step();
}

void Driver::Press(const std::string& name, int ordinal) {
  const auto button = ScreenReader::FindButton(name, ordinal);
  if (!button) throw std::runtime_error(fmt::format("no button \"{}\" is visible", name));
  if (!button->tapPoint)
    throw std::runtime_error(fmt::format("the button \"{}\" is covered by {}", name, button->cover));
  Tap(*button->tapPoint);
}

void Driver::Type(const std::string& text) {
  if (!TextInput::Focused) throw std::runtime_error("no text field has the keyboard");
  Input::Submit({.kind = Kind::Text, .text = text});
  Step();
}

void Driver::Back() {
  Input::Submit({Kind::Back});
  Step();
}

void Driver::SetFocus(bool hasFocus) {
  Input::Submit({hasFocus ? Kind::FocusGained : Kind::FocusLost});
  Step();
}

void Driver::Quit() {
  Application::Quit();
  Step();
}

// The text may be any part of a line. It has to be allowed before the error is logged, because
// Hear judges each line as it arrives.
void Driver::Allow(std::string text) { mAllowed.push_back(std::move(text)); }

void Driver::CheckLog() {
  if (mUnexpected.empty()) return;
  // Empties the list before throwing, so that a script which catches the error can step on without
  // meeting it again.
  const std::vector<std::string> errors = std::exchange(mUnexpected, {});
  throw std::runtime_error(fmt::format("unexpected error: {}", fmt::join(errors, "\n  and: ")));
}

// Counts lines, not occurrences within them, and covers everything heard since the driver was
// made, including earlier games.
int Driver::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(mLog, [&](const std::string& line) { return Contains(line, text); }));
}

// Only collects. It is called from within the logging, so the exception is left to CheckLog once
// the frame is over.
void Driver::Hear(Log::Level level, std::string_view line) {
  mLog.emplace_back(line);
  const auto allows = [&](const std::string& text) { return Contains(line, text); };
  if (level == Log::Level::Error && std::ranges::none_of(mAllowed, allows)) mUnexpected.emplace_back(line);
}
