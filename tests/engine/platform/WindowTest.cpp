#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Sets an environment variable, or removes it, until it goes out of scope.
class Environment {
 public:
  Environment(const char* name, const char* value) : mName(name) {
    if (const char* outer = std::getenv(name)) mOuter = outer;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() { mOuter ? setenv(mName, mOuter->c_str(), 1) : unsetenv(mName); }
  Environment(const Environment&) = delete;

 private:
  const char* mName;
  std::optional<std::string> mOuter;
};

// The tests and the driver start where nobody could close a box: it must not wait there.
TEST(Window, AMessageNeedsADisplayThatCanBeReachedAndOtherwiseReturnsAtOnce) {
  struct Case {
    const char* display;
    const char* driver;
  };
  for (const auto& [display, driver] : {Case{nullptr, nullptr}, Case{":9173", nullptr}, Case{":9173", "offscreen"}}) {
    SCOPED_TRACE(std::string(display ? display : "no display") + " " + (driver ? driver : ""));
    const Environment x11("DISPLAY", display);
    const Environment wayland("WAYLAND_DISPLAY", nullptr);
    const Environment video("SDL_VIDEODRIVER", driver);
    EXPECT_FALSE(Window::ShowMessage("Inkclaw", "inkclaw: the store cannot be used"));
  }
}

}  // namespace
