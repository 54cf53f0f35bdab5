#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The console, at three levels. One argument is written as it stands; more are formatted.
namespace Log {

enum class Level { Debug, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Switches the console on or off. Listeners hear every line either way.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Returns the id to remove the listener with.
int AddListener(Listener listener);
void RemoveListener(int id);

inline void Debug(std::string_view line) { Write(Level::Debug, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

template <class First, class... Rest>
void Debug(fmt::string_view format, const First& first, const Rest&... rest) {
  Debug(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::string_view format, const First& first, const Rest&... rest) {
  Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::string_view format, const First& first, const Rest&... rest) {
  Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Runs `work`; an exception is logged as an error after `prefix` and goes no further. Tells whether all went well.
template <class Work>
bool Catch(std::string_view prefix, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Error("{}{}", prefix, error.what());
    return false;
  }
}

}  // namespace Log
