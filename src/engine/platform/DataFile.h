#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

/// Throws std::runtime_error naming the path unless it is a regular file, after links, or nothing at all. Anything else
/// would not be read as a file is: a pipe blocks until someone writes to it, and a device may never end.
inline void RequireFileOrNothing(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_type type = fs::status(file, error).type();
  if (type == fs::file_type::regular || type == fs::file_type::not_found) return;
  const char* what = "is not a regular file";
  switch (type) {
    case fs::file_type::directory: what = "is a folder, not a file"; break;
    case fs::file_type::fifo: what = "is a named pipe, not a file"; break;
    case fs::file_type::character:
    case fs::file_type::block: what = "is a device, not a file"; break;
    case fs::file_type::socket: what = "is a socket, not a file"; break;
    default:
      if (error) throw std::runtime_error(fmt::format("{}: {}", file.string(), error.message()));
  }
  throw std::runtime_error(fmt::format("{}: {}", file.string(), what));
}
