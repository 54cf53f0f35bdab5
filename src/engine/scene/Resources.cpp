/*
 * Finds content files by relative path under a list of roots, and turns them into templates and
 * data assets that it keeps for later calls. SetRoots must come first, and it discards what was
 * loaded before. A layout goes through the kit and BuildLayout, a data asset through FieldReader;
 * both can ask for further files here, so loading is recursive, and the set of paths in progress
 * stops cycles. All of this state is one global object without a lock, so it expects one thread at
 * a time.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/FrameCost.h"
#include "engine/core/NodeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Kit.h"
#include "engine/scene/LayoutBuilder.h"

namespace fs = std::filesystem;

namespace Resources {
namespace {

struct Library {
  std::vector<fs::path> roots;
  std::vector<std::pair<std::string, std::string>> aliases;
  // Made by the first BuildTree, because it lists files and so needs the roots.
  std::optional<Kit> kit;
  std::map<std::string, Ref<Node>, std::less<>> templates;
  /// The baked pictures that each template names, those of the templates that it names included.
  std::map<std::string, std::vector<SpritePtr>, std::less<>> templatePictures;
  std::map<std::string, Asset, std::less<>> assets;
  std::set<std::string> loading;
} library;

/// Marks a file as being loaded, so that files that refer to each other fail instead of recursing for ever.
class Loading {
 public:
  explicit Loading(std::string_view path) : mPath(path) {
    // When this throws, the destructor does not run, so the entry of the load still in progress
    // stays.
    if (!library.loading.insert(mPath).second) throw std::runtime_error(mPath + " refers to itself");
  }
  ~Loading() { library.loading.erase(mPath); }

 private:
  std::string mPath;
};

bool StaysInside(const fs::path& path) {
  const bool hasNul = path.native().find('\0') != std::string::npos;
  return !hasNul && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string WithoutAlias(std::string_view file) {
  // The first matching line wins and is applied once. The line "Icons/ Art/Icons/" turns
  // Icons/a.png into Art/Icons/a.png.
  for (const auto& [asked, stored] : library.aliases) {
    if (file.starts_with(asked)) return stored + std::string(file.substr(asked.size()));
  }
  return std::string(file);
}

std::string XmlFile(std::string_view path) { return std::string(path) + ".xml"; }

bool IsDataAsset(const Element& root) {
  const TypeInfo* type = TypeRegistry::Find(root.tag);
  return type && !type->newComponent;
}

}  // namespace

void SetRoots(std::vector<fs::path> roots) {
  // Drops the kit, templates and assets too, as they came from the old roots. The new roots must
  // be in place before aliases.txt can be found.
  library = {.roots = std::move(roots)};
  const std::string aliases = ReadFile("aliases.txt").value_or("");
  for (const auto line : Parse::Split(aliases, "\n")) {
    const auto pair = Parse::Split(line);
    if (pair.size() != 2) throw ContentError("aliases.txt: a line must hold two paths");
    library.aliases.emplace_back(pair[0], pair[1]);
  }
}

const std::vector<fs::path>& Roots() { return library.roots; }

std::optional<fs::path> Locate(std::string_view file) {
  const fs::path relative = WithoutAlias(file);
  if (!StaysInside(relative)) return std::nullopt;
  // The first root that has the file wins, so an earlier root can replace files of a later one.
  for (const fs::path& root : library.roots) {
    std::error_code error;
    if (fs::is_regular_file(root / relative, error)) return root / relative;
  }
  return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view file) {
  const auto path = Locate(file);
  // A missing file gives nothing, while one that is found but cannot be opened throws.
  if (!path) return std::nullopt;
  std::ifstream stream(*path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path->string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view ending) {
  if (!StaysInside(folder)) return {};
  // The set sorts the names and keeps a file found under several roots once, so a replaced kit
  // file does not count as a second tag of that name.
  std::set<std::string> files;
  for (const fs::path& root : library.roots) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
      const std::string file = entry.path().lexically_relative(root).generic_string();
      if (entry.is_regular_file() && file.ends_with(ending)) files.insert(file);
    }
  }
  return {files.begin(), files.end()};
}

std::optional<std::string> LoadText(std::string_view path) {
  for (const char* extension : {".csv", ".json", ".txt", ".xml", ".bytes"}) {
    if (auto text = ReadFile(std::string(path) + extension)) return text;
  }
  return std::nullopt;
}

std::unique_ptr<Node> BuildTree(const std::string& path) {
  const FrameCost::Timed timed("layout");
  const Loading loading(path);
  if (!library.kit) library.kit.emplace();
  return BuildLayout(library.kit->Expand(path));
}

Node* LoadTemplate(std::string_view path) {
  const auto cached = library.templates.find(path);
  // The node may be gone by now, and the template is then loaded again.
  if (cached != library.templates.end() && cached->second) {
    // A layout that is being built and names this template shows its pictures too.
    for (const SpritePtr& picture : library.templatePictures[cached->first]) Sprites::Find(picture->name);
    return cached->second;
  }
  if (!Locate(XmlFile(path))) return nullptr;
  const std::string key(path);
  // Must exist before the build, to note the pictures that it asks for.
  const Sprites::Noting noting;
  Node* loaded = NodeBuilder::Finish(BuildTree(key), &World::Shelf());
  library.templates[key] = loaded;
  library.templatePictures[key] = noting.Noted();
  return loaded;
}

std::vector<SpritePtr> PicturesOf(std::string_view path) {
  if (!LoadTemplate(path)) return {};
  // LoadTemplate has just made sure of the entry, so the search cannot miss.
  return library.templatePictures.find(path)->second;
}

std::shared_ptr<void> Asset::As(const TypeInfo& wanted) const {
  void* part = record ? type->Upcast(record.get(), wanted) : nullptr;
  // Points at the wanted part but shares ownership of the whole record.
  return part ? std::shared_ptr<void>(record, part) : nullptr;
}

Asset LoadAsset(std::string_view path) {
  if (const auto cached = library.assets.find(path); cached != library.assets.end()) return cached->second;
  if (!Locate(XmlFile(path))) return {};
  const FrameCost::Timed timed("asset");
  const Loading loading(path);
  const Asset asset = FieldReader().ReadAsset(Element::Read(XmlFile(path)));
  // Stored only after a full read, so a load that failed is tried again next time.
  library.assets.emplace(path, asset);
  return asset;
}

void Check(std::string_view path) {
  const Element root = Element::Read(XmlFile(path));
  if (path.starts_with("Kit/") || root.Get("fragment") == "true") return;
  if (IsDataAsset(root)) {
    LoadAsset(path);
  } else {
    // The tree is built for the errors it may throw and then discarded, without being kept as a
    // template.
    BuildTree(std::string(path));
  }
}

}  // namespace Resources
