#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

/// The files that the engine keeps in the data folder.
inline constexpr const char* kSettingsFile = "settings.json";
/// The store; its journal, the copies of it set aside and the one being rebuilt are all named after it.
inline constexpr const char* kStoreFile = "store.db";

/// Whether `file` lies, after links, right in `folder`.
inline bool LiesIn(const std::filesystem::path& folder, const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code fileError;
  std::error_code folderError;
  const fs::path place = fs::weakly_canonical(file, fileError);
  const fs::path home = fs::weakly_canonical(folder, folderError);
  return !fileError && !folderError && place.parent_path() == home;
}

/// Whether `file` is, after links, the settings, the store or one of the files named after the store in `folder`.
inline bool IsEngineFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code error;
  const std::string name = std::filesystem::weakly_canonical(file, error).filename().string();
  return LiesIn(folder, file) && (name == kSettingsFile || std::string_view(name).starts_with(kStoreFile));
}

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
