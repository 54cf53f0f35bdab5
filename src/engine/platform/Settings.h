#pragma once

#include <filesystem>
#include <string>

/// What the installation is configured with: "settings.json" in the data folder, and `--set key=value` over it.
namespace Settings {

std::string Get(const std::string& key, const std::string& fallback = {});
/// `fallback` also stands for a value that is no whole number.
int GetInt(const std::string& key, int fallback = 0);
/// For this run only.
void Set(const std::string& key, std::string value);

/// Reads a JSON object of texts, numbers and flags, if the file exists. Throws std::runtime_error naming the file for
/// anything else, a path that is no regular file included.
void Load(const std::filesystem::path& file);

}  // namespace Settings
