/*
 * Drives demo scenes with text scripts and checks what the driver does, what it reports and what
 * it writes to disk. The fixture launches DriverDemo before each test, and Run then executes a
 * script one command per line. A failing command or an error that was not allowed surfaces as a
 * std::runtime_error, so the failure tests look for a part of its message.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Bitmap.h"
#include "tests/support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {
 protected:
  DriverTest() { Launch("DriverDemo"); }
};

TEST_F(DriverTest, PlaysAScript) {
  Run(R"(
    expect scene DriverDemo
    expect no text 屏幕之外
    press Nickname  # by name
    type 大 橘
    expect text "大 橘"
    press 打开      # by label
    expect no button Open
    press Close
    until no text 关闭 1
    quit
    expect quit
    restart
    expect no text 橘
  )");
}

TEST_F(DriverTest, AFailureNamesItsLineAndCause) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n# comment\ndance", "script:3: dance: unknown command"},
      {"tap 1", "an argument is missing"},
      {"wait soon", "not the number"},
      {"back twice", "\"twice\" is too much"},
      {"press Close", "no button \"Close\" is visible"},
      {"press Open\npress Open", "script:2: press Open: the button \"Open\" is covered by"},
      {"until text 关闭 0.5", "not so after 0.5 s"},
      {"press Spill\nexpect scene DriverDemo", "text overflows"},
      {"press Nickname\ntype 🦖\nexpect scene DriverDemo", "the font lacks"},
      {"include missing.txt", "cannot read"},
      {"options --clock noon", "is not a time"},
      {"options --clock 2030-02-30T12:00:00+08:00", "is not a time"},
      {"options --clock 2030-01-07T12:00:60+08:00", "is not a time"},
      {"options --clock 2030-01-07T12:00:00+99:00", "is not a time"},
  };
  for (const auto& [script, message] : cases) {
    // A fresh scene for each script, since a case may leave a dialog open or a text overflowing.
    Launch("DriverDemo");
    EXPECT_THAT([&] { Run(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST_F(DriverTest, OnlyAllowedErrorsPass) {
  Run("allow known trouble");
  // The allowed text need only be a part of the message: "known trouble" is found in "some known
  // trouble".
  Log::Error("some known trouble");
  EXPECT_NO_THROW(Step());
  Spawn<Component>()->Delay(0.1f, [] { throw std::runtime_error("new trouble"); });
  EXPECT_THAT([&] { Wait(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("new trouble")));
}

TEST_F(DriverTest, TheClockRunsWithTheFramesInItsOwnZone) {
  Run("options --clock 2030-01-01T00:00:00-03:30\nwait 2\naway 60");
  const std::time_t now = Clock::DeviceMilliseconds() / 1000;
  // Midnight in the zone -03:30 is 03:30 in UTC, so 3.5 hours are added to the UTC second of that
  // midnight. The 2 s waited and the 60 s away make 62, which local time shows as 00:01.
  EXPECT_EQ(now, 1893456000 + 3 * 3600 + 30 * 60 + 62);
  EXPECT_EQ(std::localtime(&now)->tm_hour, 0);
  EXPECT_EQ(std::localtime(&now)->tm_min, 1);
}

TEST_F(DriverTest, TheSeedDecidesTheRun) {
  Allow("text overflows");
  const auto play = [&](int seed) {
    Run(fmt::format("options --seed {}\nrestart\nmonkey 40", seed));
    // The frame count, the pointer position and the next random value together stand for the whole
    // run; a run that strayed would be likely to differ in one of them.
    return std::tuple(Clock::FrameCount(), Input::Position().x, Random::Value());
  };
  EXPECT_EQ(play(5), play(5));
  EXPECT_NE(play(5), play(6));
}

TEST_F(DriverTest, AShotShowsTheScene) {
  const std::filesystem::path file = options.dataFolder / "shot.png";
  Run(fmt::format("shot \"{}\" 108", file.string()));
  const Bitmap shot = Bitmap::LoadPng(file).value();
  EXPECT_EQ(shot.Height(), 192);
  EXPECT_EQ(shot.At(2, 2), (Pixel{0xfb, 0xee, 0xd0, 0xff}));
}

TEST_F(DriverTest, AShotReplacesOnlyAPlainFileAndWritesThroughAnythingElse) {
  const std::filesystem::path& folder = options.dataFolder;
  const auto shoot = [this](const std::filesystem::path& file) { Run(fmt::format("shot \"{}\" 108", file.string())); };
  const std::filesystem::path file = folder / "shot.png";
  const std::filesystem::path link = folder / "link.png";
  std::ofstream(file) << "an older picture";
  std::filesystem::create_symlink(file, link);
  shoot(link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The picture went through the link into the older file, and the link itself survived.
  EXPECT_EQ(Bitmap::LoadPng(file).value().Height(), 192) << "the link's file has the picture";
  shoot(file);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.new"));

  // A pipe that is already being read, with room for the whole picture, so that nothing waits.
  const std::filesystem::path pipe = folder / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The pipe gets 1 MiB of room and nobody reads until the shot is done; a picture larger than the
  // pipe would block the writer.
  ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 1 << 20), 0);
  shoot(pipe);
  std::string received(1 << 20, '\0');
  const ssize_t size = read(reader, received.data(), received.size());
  close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  // A failed read returns -1, which must not become a huge size; the text is then empty and the
  // next check fails plainly.
  received.resize(std::max<ssize_t>(size, 0));
  EXPECT_TRUE(received.starts_with("\x89PNG")) << "the reader has the picture";
}

TEST_F(DriverTest, ATapWithinOneFrameIsSeenHeldAndThenReleased) {
  Input::Submit({InputEvent::Kind::Press, Vec2(540, 1360)});
  // Both events arrive before a single step. The press must still last one whole frame, so the
  // release shows up in the second step.
  Input::Submit({InputEvent::Kind::Release, Vec2(542, 1360)});
  Step();
  EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());
  Step();
  EXPECT_TRUE(Input::WasReleased());
  Run("expect text 关闭");
}

}  // namespace
