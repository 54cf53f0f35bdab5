#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

/// The packaged files. A resource path is relative, case-sensitive and cannot leave the asset folders. What is missing
/// gives null; what is there but faulty throws, naming file and line.
namespace Resources {

/// The folders to look in, in order. Forgets all that was loaded. A folder's "aliases.txt" may list pairs of path
/// prefixes, "Asked/ Stored/", one pair a line.
void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& Roots();

/// `file` has its extension.
std::optional<std::filesystem::path> Locate(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// The sorted paths, with their extensions, of all files at any depth under `folder` whose names end in `ending`.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view ending = {});

/// A ".csv", ".json", ".txt", ".xml" or ".bytes" file by its path without the extension.
std::optional<std::string> LoadText(std::string_view path);

/// The layout `path` + ".xml" as a template to instantiate; kept for the run.
Node* LoadTemplate(std::string_view path);

/// The baked pictures that the template `path` names, with those of the templates that it names: what it can show
/// before any code changes its pictures. Loads the template if need be; empty when there is none.
std::vector<SpritePtr> PicturesOf(std::string_view path);

/// The layout `path` + ".xml" as a fresh tree outside the world.
std::unique_ptr<Node> BuildTree(const std::string& path);

/// A data asset with the class that its file names.
struct Asset {
  /// Null when the asset is not a `wanted`.
  std::shared_ptr<void> As(const TypeInfo& wanted) const;

  const TypeInfo* type = nullptr;
  std::shared_ptr<void> record;
};

/// The data asset `path` + ".xml"; kept for the run and shared by all who ask.
Asset LoadAsset(std::string_view path);
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
  return std::static_pointer_cast<T>(LoadAsset(path).As(TypeOf<std::remove_const_t<T>>()));
}

/// Loads the scene, template or data asset `path` + ".xml" without running any of it, to see it throw. Kit files and
/// fragments, which mean nothing on their own, pass.
void Check(std::string_view path);

}  // namespace Resources
