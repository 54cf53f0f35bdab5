/*
 * Lists, deletes and copies folder trees. Deletion gathers its paths before it removes anything,
 * and copying first compares the two locations component by component.
 */
#include "util/FileHelper.h"

#include <strings.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

/// The components of the full path, without the empty one that a trailing slash gives.
std::vector<fs::path> ComponentsOf(const fs::path& path) {
  const fs::path full = fs::weakly_canonical(fs::absolute(path));
  std::vector<fs::path> components(full.begin(), full.end());
  std::erase(components, fs::path());
  return components;
}

// Whole components are compared, so "/a/bc" is not within "/a/b", while a folder is within itself.
// Letter case is ignored.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const auto sameName = [](const fs::path& a, const fs::path& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; };
  const auto outer = ComponentsOf(folder);
  const auto inner = ComponentsOf(path);
  return std::ranges::mismatch(outer, inner, sameName).in1 == outer.end();
}

}  // namespace

namespace FileHelper {

void GetAllFiles(std::vector<std::string>& files, const fs::path& folder) {
  std::vector<fs::path> subfolders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // A link counts as a file, so that deleting never reaches outside the folder.
    if (entry.is_directory() && !entry.is_symlink()) {
      subfolders.push_back(entry.path());
    } else {
      files.push_back(entry.path().string());
    }
  }
  for (const fs::path& subfolder : subfolders) GetAllFiles(files, subfolder);
}

void CleanDirectory(const fs::path& folder) {
  // Removing entries during the iteration would leave it unspecified whether the iterator still
  // sees them. For a link, remove_all deletes the link and not its target.
  const std::vector<fs::path> entries(fs::directory_iterator(folder), {});
  for (const fs::path& entry : entries) fs::remove_all(entry);
}

void DeleteFile(const fs::path& folder, std::string_view ending) {
  std::vector<std::string> files;
  GetAllFiles(files, folder);
  for (const std::string& file : files) {
    // The test is case-sensitive and covers the end of the whole path, not just an extension.
    if (!file.ends_with(ending)) continue;
    Log::Debug("删除文件：" + file);
    fs::remove(file);
  }
}

void CopyDirectory(const fs::path& srcDir, const fs::path& tgtDir) {
  // This comes before the existence check, so equal or nested paths throw even when the source is
  // missing. A missing source otherwise leaves the target untouched.
  if (IsWithin(tgtDir, srcDir)) throw std::invalid_argument("父目录不能拷贝到子目录！");
  if (!fs::exists(srcDir)) return;
  fs::create_directories(tgtDir);
  fs::copy(srcDir, tgtDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace FileHelper
