#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Resources.h"

class AudioClip;
class Sprite;

/// Loads packaged resources by path, keeps them for the run, and preloads the indexed ones at start-up. A path is cut
/// at its first ".". What is missing gives null silently and is asked for again next time; a faulty file is logged.
class ResourceManager {
 public:
  static constexpr const char* RESOURCES_LIST_FILE_NAME = "resources_list.txt";
  static inline Singleton<ResourceManager> Instance;

  /// The class of the data assets under each folder prefix.
  using AssetTypes = std::vector<std::pair<std::string, const TypeInfo*>>;
  using Progress = std::function<void(int finished, int total)>;

  Node* LoadTemplate(const std::string& path);
  std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
  std::shared_ptr<const AudioClip> LoadClip(const std::string& path);
  /// A data asset; null too when it is no `T`.
  template <class T>
  std::shared_ptr<T> LoadResource(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAsset(path).As(TypeOf<std::remove_const_t<T>>()));
  }
  /// The text of a text asset; a missing one is logged as a warning and gives an empty text.
  std::string LoadResourceEditText(const std::string& path);

  /// Reads the index files of the folders.
  void Init(const std::vector<std::string>& resourcesFileList, AssetTypes specialLoadCalssType = {});
  /// The indexed files under a folder; all of them for the empty path.
  std::vector<std::string> GetFileList(std::string path) const;
  /// Loads those files, about a thirtieth of them in each frame.
  Routine LoadAllResource(std::string path, Progress progressCallback = {}, Action completeCallback = {});

 private:
  struct ResouceItem {
    std::string m_Path;
    std::any m_Obj;
  };

  template <class Resource, class Loader>
  Resource Load(const std::string& path, Loader loader);
  ResouceItem* GetResouceItem(const std::string& path);
  Resources::Asset LoadAsset(const std::string& path);
  std::shared_ptr<const std::string> LoadText(const std::string& path);
  /// Loads an index entry as what its extension says. Tells whether there was anything.
  bool Preload(const std::string& file);

  /// By the CRC-32 of the path; paths that share one are told apart by their text.
  std::multimap<uint32_t, ResouceItem> mResouceItemDic;
  std::vector<std::string> mResourcesList;
  AssetTypes mSpecialLoadCalssType;
};
