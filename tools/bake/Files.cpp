/*
 * Reads, writes and lists whole files, and looks after an output folder and a cache folder.
 * Output::Put notes the name of a file even if its content is unchanged, and RemoveLeftovers
 * deletes the listed files that were not noted, so it must come after the last Put. Cache::Obtain
 * lets `make` fill a temporary folder and then renames it into place.
 */
#include "tools/bake/Files.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << content << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Folders are walked in an unspecified order, so without this the list could differ between
  // machines.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

void Output::Put(const fs::path& name, std::string_view content) {
  const fs::path file = mRoot / name;
  // An unchanged file keeps its modification time.
  if (!fs::exists(file) || ReadFile(file) != content) WriteFile(file, content);
  const std::lock_guard lock(mMutex);
  mWritten.insert(name);
}

void Output::RemoveLeftovers() const {
  for (const fs::path& name : ListFiles(mRoot)) {
    // Compared as a relative path: a file put as "./a" would not match "a" and would be deleted.
    if (!mWritten.contains(name)) fs::remove(mRoot / name);
  }
}

Cache::Cache(const fs::path& fallback) : mRoot(fs::path(g_get_user_cache_dir()) / "inkclaw-bake") {
  std::error_code ignored;
  fs::create_directories(mRoot, ignored);
  // A folder that already exists can still be read-only.
  if (access(mRoot.c_str(), W_OK) != 0) {
    mRoot = fallback;
    fs::create_directories(mRoot);
  }
}

fs::path Cache::Obtain(std::string_view recipe, const std::function<void(const fs::path&)>& make) const {
  g_autofree char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, recipe.data(), std::ssize(recipe));
  const fs::path entry = mRoot / digest;
  if (fs::exists(entry)) return entry;

  // The entry appears whole or not at all.
  std::string draft = entry.string() + ".XXXXXX";
  if (!g_mkdtemp(draft.data())) throw std::runtime_error("cannot write to " + mRoot.string());
  try {
    make(draft);
  } catch (...) {
    fs::remove_all(draft);
    throw;
  }
  std::error_code lostTheRace;
  // Renaming onto a filled folder fails, as when another build has finished the same recipe first.
  // Its entry then serves and this draft goes.
  fs::rename(draft, entry, lostTheRace);
  if (lostTheRace) fs::remove_all(draft);
  return entry;
}

}  // namespace bake
