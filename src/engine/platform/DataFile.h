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

/// Whether `file` is a hard link, under another name or in another folder, of one of the entries of `folder` whose
/// names `isOwn` takes. A file with a single name is none, so the folder is read only for a file that has more.
template <class IsOwn>
bool IsHardLinkIn(const std::filesystem::path& folder, const std::filesystem::path& file, IsOwn isOwn) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (const uintmax_t names = fs::hard_link_count(file, error); error || names < 2) return false;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unlike;
    if (isOwn(entry->path().filename().string()) && fs::equivalent(entry->path(), file, unlike)) return true;
  }
  return false;
}

/// Whether `name` is that of the settings, the store or one of the files named after the store.
inline bool IsEngineFileName(std::string_view name) { return name == kSettingsFile || name.starts_with(kStoreFile); }

/// Whether `file` is, after links, the settings, the store or one of the files named after the store in `folder`: one
/// of them under another name too, as a hard link is, and one that the engine has yet to make under its name.
inline bool IsEngineFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code error;
  const std::string name = std::filesystem::weakly_canonical(file, error).filename().string();
  return (LiesIn(folder, file) && IsEngineFileName(name)) || IsHardLinkIn(folder, file, IsEngineFileName);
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
