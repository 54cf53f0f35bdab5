#include "ui/ResourceManager.h"

#include <zlib.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kPreloadFrames = 30;
constexpr std::string_view kPicturePrefix = "Res/";

std::string WithoutExtension(const std::string& path) { return path.substr(0, path.find('.')); }

std::string ExtensionOf(const std::string& file) {
  const size_t dot = file.find('.');
  return dot == std::string::npos ? std::string() : WithoutExtension(file.substr(dot + 1));
}

uint32_t GetCrc32(const std::string& text) {
  return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

bool Exists(const Resources::Asset& asset) { return asset.record != nullptr; }
template <class Pointer>
bool Exists(const Pointer& pointer) {
  return static_cast<bool>(pointer);
}

/// Every picture doubles as the template "Res/" + its name, so that it can be placed in the world as it is.
Node* MakePictureTemplate(const std::string& name) {
  const SpritePtr picture = Sprites::Find(name);
  if (!picture) return nullptr;
  Node* node = Node::Create(name.substr(name.rfind('/') + 1), &World::Shelf());
  node->AddComponent<SpriteRenderer>()->picture = picture;
  return node;
}

}  // namespace

ResourceManager::ResouceItem* ResourceManager::GetResouceItem(const std::string& path) {
  const auto [first, last] = mResouceItemDic.equal_range(GetCrc32(path));
  const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.m_Path == path; });
  return found == last ? nullptr : &found->second;
}

template <class Resource, class Loader>
Resource ResourceManager::Load(const std::string& fullPath, Loader loader) {
  const std::string path = WithoutExtension(fullPath);
  if (path.empty()) return {};
  ResouceItem* item = GetResouceItem(path);
  const auto* cached = item ? std::any_cast<Resource>(&item->m_Obj) : nullptr;
  if (cached && Exists(*cached)) return *cached;

  Resource resource{};
  Log::Catch("LoadResource:" + path + ",", [&] { resource = loader(path); });
  if (!Exists(resource)) return resource;
  if (!item) item = &mResouceItemDic.emplace(GetCrc32(path), ResouceItem{path})->second;
  item->m_Obj = resource;
  return resource;
}

Node* ResourceManager::LoadTemplate(const std::string& path) {
  return Load<Ref<Node>>(path, [](const std::string& name) {
    return name.starts_with(kPicturePrefix) ? MakePictureTemplate(name.substr(kPicturePrefix.size()))
                                            : Resources::LoadTemplate(name);
  });
}

SpritePtr ResourceManager::LoadSprite(const std::string& path) { return Load<SpritePtr>(path, Sprites::Find); }
AudioClipPtr ResourceManager::LoadClip(const std::string& path) { return Load<AudioClipPtr>(path, AudioClip::Load); }

Resources::Asset ResourceManager::LoadAsset(const std::string& path) {
  return Load<Resources::Asset>(path, [](const std::string& name) { return Resources::LoadAsset(name); });
}

std::shared_ptr<const std::string> ResourceManager::LoadText(const std::string& path) {
  return Load<std::shared_ptr<const std::string>>(path, [](const std::string& name) {
    auto text = Resources::LoadText(name);
    return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr;
  });
}

std::string ResourceManager::LoadResourceEditText(const std::string& path) {
  if (path.empty()) {
    Log::Warning("路径不能为空");
    return {};
  }
  if (const auto text = LoadText(path)) return *text;
  Log::Warning("加载文本失败:" + WithoutExtension(path));
  return {};
}

void ResourceManager::Init(const std::vector<std::string>& resourcesFileList, AssetTypes specialLoadCalssType) {
  for (const std::string& folder : resourcesFileList) {
    const auto index = LoadText(folder + (folder.ends_with('/') ? "" : "/") + RESOURCES_LIST_FILE_NAME);
    if (!index) continue;
    for (const auto file : Parse::Split(*index, ",")) mResourcesList.emplace_back(file);
  }
  if (!specialLoadCalssType.empty()) mSpecialLoadCalssType = std::move(specialLoadCalssType);
}

std::vector<std::string> ResourceManager::GetFileList(std::string path) const {
  if (path.empty()) return mResourcesList;
  if (path.starts_with('/')) path.erase(0, 1);
  if (!path.ends_with('/')) path += '/';
  std::vector<std::string> files;
  std::ranges::copy_if(mResourcesList, std::back_inserter(files),
                       [&](const auto& file) { return file.starts_with(path); });
  return files;
}

bool ResourceManager::Preload(const std::string& file) {
  const std::string extension = ExtensionOf(file);
  if (extension == "bytes" || extension == "txt" || extension == "xml") return Exists(LoadText(file));
  if (extension == "png" || extension == "jpg") return Exists(LoadSprite(file));
  if (extension == "mp3" || extension == "wav") return Exists(LoadClip(file));
  if (extension != "asset") return Exists(LoadTemplate(file));
  for (const auto& [prefix, type] : mSpecialLoadCalssType) {
    if (file.starts_with(prefix)) return Exists(LoadAsset(file).As(*type));
  }
  return false;
}

Routine ResourceManager::LoadAllResource(std::string path, Progress progressCallback, Action completeCallback) {
  const std::vector<std::string> files = GetFileList(std::move(path));
  const int batch = (Count(files) + kPreloadFrames - 1) / kPreloadFrames;
  for (int i = 0, counter = 0; i < Count(files); ++i, ++counter) {
    if (!Preload(files[i])) continue;
    if (progressCallback) progressCallback(i + 1, Count(files));
    if (counter < batch) continue;
    counter = 0;
    co_await NextFrame();
  }
  if (completeCallback) completeCallback();
}
