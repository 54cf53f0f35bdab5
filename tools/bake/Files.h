#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
/// Creates the folders on the way. Like ReadFile, throws std::runtime_error on failure.
void WriteFile(const fs::path& file, std::string_view content);
/// The files under `folder` (none if it is missing), relative to it and sorted, without the hidden ones.
std::vector<fs::path> ListFiles(const fs::path& folder);
std::vector<std::string> SplitWords(const std::string& text);

/// The baked folder. Files are written only when they change, and whatever no source produced is removed.
class Output {
 public:
  explicit Output(fs::path root) : mRoot(std::move(root)) {}

  /// Safe to call from several threads.
  void Put(const fs::path& name, std::string_view content);
  void RemoveLeftovers() const;

 private:
  fs::path mRoot;
  std::mutex mMutex;
  std::set<fs::path> mWritten;
};

/// Results of slow work, kept under a digest of everything that went into them. Several builds may share one cache.
class Cache {
 public:
  /// Uses the user's cache folder, or `fallback` where that cannot be written.
  explicit Cache(const fs::path& fallback);

  /// The folder with the results for `recipe`; `make` fills it if this is the first time.
  fs::path Obtain(std::string_view recipe, const std::function<void(const fs::path&)>& make) const;

 private:
  fs::path mRoot;
};

}  // namespace bake
