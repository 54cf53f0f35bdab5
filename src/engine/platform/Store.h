#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The player's key-value store: "store.db" in the data folder. Changes reach the disk only with `Flush`. Until it is
/// opened, it lives in memory alone.
namespace Store {

/// Creates the folder if need be. A damaged file is set aside as "store.db.damaged-N" and the store starts empty. A file
/// whose table has another shape is rebuilt in ours with all its keys and values, and the old one is kept the same way.
/// Throws std::runtime_error when the folder cannot be used, "store.db" is neither a file nor absent, or another copy of
/// the game is using the folder.
void Open(const std::filesystem::path& folder);
/// Where the last `Open` set a damaged file aside, if it did.
const std::optional<std::filesystem::path>& DamagedFileKept();

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
/// `fallback` also stands for a value that is no such number.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Commits all changes in one transaction. A failure is logged, and the changes are kept for the next flush.
bool Flush();

/// Why a flush failed.
enum class Fault {
  kFull,
  kReadOnly,
  /// Another program holds the file.
  kInUse,
  /// The system could not read or write it.
  kDevice,
  /// The file no longer takes what the game writes.
  kDamaged,
};
/// The cause of the last flush that failed.
Fault LastFault();

}  // namespace Store
