#pragma once

#include <filesystem>
#include <string>

/// The player's key-value store: "store.db" in the data folder. Changes reach the disk only with `Flush`. Until it is
/// opened, it lives in memory alone.
namespace Store {

/// Creates the folder if need be. A damaged file is set aside as "store.db.damaged-N" and the store starts empty.
/// Throws std::runtime_error when the folder cannot be used, or another copy of the game is using it.
void Open(const std::filesystem::path& folder);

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

}  // namespace Store
