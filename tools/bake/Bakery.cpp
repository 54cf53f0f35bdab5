/*
 * Turns a folder of sources into the output folder. Bakery::Run first plans the sources on one
 * thread: plain files are copied at once, while sheets and scores become jobs. The jobs then run
 * on all processors, and after they have ended the atlas index and, without a base, the resource
 * lists are written. Removing leftovers comes last, when the files of this run have been put. An
 * exception while planning or in a job becomes a message, and the rest goes on.
 */
#include "tools/bake/Bakery.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <thread>

#include "tools/bake/Atlas.h"
#include "tools/bake/Synthesis.h"

namespace bake {
namespace {

constexpr const char* kAtlasIndex = "atlas.txt";
constexpr const char* kResourceList = "resources_list.txt";

/// The extension by which the preloader knows what kind of resource a source becomes; empty if it is not preloaded.
std::string ListedExtension(const fs::path& source, const fs::path& name) {
  if (name.extension() == ".xml") {
    const fs::path folder = *name.begin();
    if (folder == "Data") return ".asset";
    const bool isFragment = ReadFile(source / name).find(R"(fragment="true")") != std::string::npos;
    return folder == "Kit" || folder == "Scenes" || isFragment ? "" : ".layout";
  }
  if (name.extension() == ".csv" || name.extension() == ".json" || name.extension() == ".txt") return ".txt";
  return "";
}

std::vector<fs::path> ArtFolders(const BakeOptions& options) {
  if (options.base.empty()) return {options.source / "Art"};
  return {options.base / "Art", options.source / "Art"};
}

class Bakery {
 public:
  // The options are kept by reference and must outlive this object. The cache lies beside the
  // output folder, not in it, where the removal of leftovers would reach it.
  explicit Bakery(const BakeOptions& options)
      : mOptions(options),
        mOutput(options.output),
        mCache(options.output.parent_path() / "bake-cache"),
        mLibrary(ArtFolders(options)) {}

  std::vector<std::string> Run() {
    const std::vector<fs::path> sources = ListFiles(mOptions.source);
    for (const fs::path& name : sources) Attempt([&] { Plan(name); });
    RunJobs();

    std::string index;
    for (const auto& [sheet, lines] : mIndexLines) index += lines;
    mOutput.Put(kAtlasIndex, index);
    if (mOptions.base.empty()) WriteResourceLists(sources);
    mOutput.RemoveLeftovers();
    return mErrors;
  }

 private:
  void Attempt(const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      const std::lock_guard lock(mErrorsMutex);
      mErrors.push_back(error.what());
    }
  }

  void Plan(const fs::path& name) {
    if (name.extension() == ".svg") {
      PlanSheet(name);
    } else if (name.extension() == ".score") {
      PlanScore(name);
    } else {
      mOutput.Put(name, ReadFile(mOptions.source / name));
    }
  }

  void PlanSheet(const fs::path& name) {
    std::vector<Picture> pictures = ReadPictures(mLibrary, mOptions.source / name);
    std::erase_if(pictures, [&](const Picture& picture) { return !ClaimName(picture.name, picture.where); });
    const std::string sheetName = fs::path(name).replace_extension();
    // The job holds a reference into a std::map, which stays valid as later sheets are added, and
    // no two jobs share an entry. If baking throws, the entry stays empty and the index lacks this
    // sheet.
    mJobs.push_back([this, sheetName, pictures = std::move(pictures), &lines = mIndexLines[sheetName]] {
      lines = BakeSheet(sheetName, pictures, mCache, mOutput);
    });
  }

  void PlanScore(const fs::path& name) {
    for (Sound& sound : ReadScore(mOptions.source / name)) {
      const fs::path file = name.parent_path() / (sound.name + ".wav");
      if (!ClaimName(file, sound.where)) continue;
      mJobs.push_back([this, file, sound = std::move(sound)] { mOutput.Put(file, BakeSound(sound, mCache)); });
    }
  }

  // The first source to claim a name keeps it; later ones are reported and left out. No lock is
  // needed, as claims are made only while planning.
  bool ClaimName(const std::string& name, const std::string& where) {
    const auto [first, isNew] = mSourceOfName.emplace(name, where);
    if (!isNew) mErrors.push_back(fmt::format("{}: \"{}\" already comes from {}", where, name, first->second));
    return isNew;
  }

  void RunJobs() {
    // Declared before the workers and so destroyed after them: leaving the function joins the
    // threads first. hardware_concurrency may return 0, which max turns into one worker.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
      workers.emplace_back([&] {
        for (size_t job = next++; job < mJobs.size(); job = next++) Attempt(mJobs[job]);
      });
    }
  }

  /// Each folder lists everything below it.
  void WriteResourceLists(const std::vector<fs::path>& sources) {
    std::map<fs::path, std::vector<std::string>> lists;
    for (const fs::path& name : sources) {
      const std::string extension = ListedExtension(mOptions.source, name);
      if (extension.empty()) continue;
      // "Data/Hero/a.csv" is listed as "Data/Hero/a.txt" under "Data/Hero" and under "Data"; the
      // empty path ends the walk, so the root gets no list.
      for (fs::path folder = name.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        lists[folder].push_back(fs::path(name).replace_extension(extension));
      }
    }
    for (const auto& [folder, entries] : lists) {
      mOutput.Put(folder / kResourceList, fmt::to_string(fmt::join(entries, ",")));
    }
  }

  const BakeOptions& mOptions;
  Output mOutput;
  Cache mCache;
  SheetLibrary mLibrary;
  /// The slow work, which runs on all processors.
  std::vector<std::function<void()>> mJobs;
  std::map<std::string, std::string> mIndexLines;
  std::map<std::string, std::string> mSourceOfName;
  std::mutex mErrorsMutex;
  std::vector<std::string> mErrors;
};

}  // namespace

std::vector<std::string> BakeAssets(const BakeOptions& options) {
  // Whatever else is in the output folder gets removed, so it must not be a folder of somebody's own files.
  const fs::path index = options.output / kAtlasIndex;
  if (!fs::exists(index)) {
    if (!ListFiles(options.output).empty()) return {options.output.string() + " is neither empty nor a baked folder"};
    // Marks the folder as baked before any work. Without it a run that broke off could leave files
    // but no index, and the next run would refuse the folder.
    WriteFile(index, "");
  }
  return Bakery(options).Run();
}

}  // namespace bake
